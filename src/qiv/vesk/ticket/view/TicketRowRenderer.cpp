/*
 * Lays out one ticket row and fills it from a record. The constructor builds the fixed parts once:
 * a background at the back, then picture, texts and the tools slot in a horizontal group, then a
 * divider on top. setData only swaps texts and picture, so it can run again on the same row with
 * another record. It reads text through the static field helper, which the ticket list screens use
 * as well.
 */
#include "qiv/vesk/ticket/view/TicketRowRenderer.h"

#include "os/ui/control/Icon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(TicketRowRenderer, "qiv.vesk.ticket.view::TicketRowRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>();
}

namespace {

std::shared_ptr<tk::Label> makeLabel(double size, int color)
{
    auto made = rt::make<tk::Label>();
    made->setStyle(QStringLiteral("fontSize"), size);
    made->setStyle(QStringLiteral("color"), color);
    // One displayed line per label keeps a long name from pushing the later texts out of the fixed
    // 96-high row.
    made->setMaxDisplayedLines(1);
    return made;
}

} // namespace

TicketRowRenderer::TicketRowRenderer()
    : m_background(rt::make<tk::Rect>()),
      m_picture(rt::make<os::ui::control::Icon>()),
      m_nameLabel(makeLabel(16, 0x222222)),
      m_numberLabel(makeLabel(13, 0x555555)),
      m_holderLabel(makeLabel(13, 0x555555)),
      m_timeLabel(makeLabel(12, 0x8A8A8A)),
      m_tools(rt::make<tk::HGroup>()),
      m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD"))),
      m_df1(rt::DateFormatter::create(QStringLiteral("JJ:NN")))
{
    setPercentWidth(100);
    setHeight(96);
    m_background->setPercentWidth(100);
    m_background->setPercentHeight(100);
    m_background->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    addElement(m_background);

    const auto row = rt::make<tk::HGroup>();
    row->setPercentWidth(100);
    row->setPercentHeight(100);
    row->setPaddings(12, 8, 12, 8);
    row->setGap(10);
    row->setVerticalAlign(QStringLiteral("middle"));
    m_picture->setId(QStringLiteral("picture"));
    m_picture->setWidth(60);
    m_picture->setHeight(80);
    row->addElement(m_picture);
    const auto texts = rt::make<tk::VGroup>();
    // Only this group has a percent width, so it takes what the picture and tools leave and keeps
    // the tools at the right.
    texts->setPercentWidth(100);
    texts->setGap(4);
    for (const auto& label : {m_nameLabel, m_numberLabel, m_holderLabel, m_timeLabel}) {
        label->setPercentWidth(100);
        texts->addElement(label);
    }
    row->addElement(texts);
    m_tools->setGap(6);
    m_tools->setVerticalAlign(QStringLiteral("middle"));
    row->addElement(m_tools);
    addElement(row);

    const auto divider = rt::make<tk::Rect>();
    divider->setPercentWidth(100);
    divider->setHeight(1);
    divider->setBottom(rt::Value(0));
    divider->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    addElement(divider);
}

TicketRowRenderer::~TicketRowRenderer() = default;

QString TicketRowRenderer::field(const rt::Value& record, const QString& key)
{
    // A missing value, a null and a non-object record all become an empty string, so callers need
    // no checks of their own.
    const rt::Value value = record.isObject() ? record.get(key) : rt::Value();
    return value.isNullish() ? QString() : value.toString();
}

void TicketRowRenderer::setData(const rt::Value& record)
{
    BaseMobileItemRenderer::setData(record);
    const QString name = field(record, QStringLiteral("NAME"));
    m_nameLabel->setText(name.isEmpty() ? QStringLiteral("电子票") : name);
    m_numberLabel->setText(QStringLiteral("票号：") + field(record, QStringLiteral("ID")));
    m_holderLabel->setText(QStringLiteral("持票人：") + field(record, QStringLiteral("OWNER")));
    // Null for a non-object record or a START_TIME that is no date; the label is then emptied
    // rather than left with the last record's time. A showing on 5 March 2024 at 19:30 reads
    // "2024-03-05 19:30".
    const auto start = record.isObject() ? record.get(QStringLiteral("START_TIME")).as<rt::Date>() : nullptr;
    m_timeLabel->setText(start ? m_df->format(start) + u' ' + m_df1->format(start) : QString());
    const QString icon = field(record, QStringLiteral("ICON"));
    // A null source clears the picture of an earlier record; an ICON of "a/b.png" becomes the file
    // server address followed by "/a/b.png".
    m_picture->setSource(
        icon.isEmpty() ? rt::Value::null()
                       : rt::Value(controller::VeskApplicationController::getInstance()->fileServer() + u'/' + icon));
}

} // namespace qiv::vesk::ticket::view
