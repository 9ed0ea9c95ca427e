/*
 * Builds one list row in code and turns taps on it into events for the owning list. The
 * constructor lays out an icon, three stacked labels and a button above a thin line, and puts a
 * single click listener on the whole row. setData then refills these same parts from each record
 * it is given and passes the record to the base class, from where clickHandler takes it as the
 * payload of the event.
 */
#include "qiv/vesk/selfmedia/view/SocialGroupListItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/person/view/PersonIcon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

#include <QDateTime>
#include <QTimeZone>

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SocialGroupListItemRenderer, "qiv.vesk.selfmedia.view::SocialGroupListItemRenderer", b)
{
    using C = SocialGroupListItemRenderer;
    b.base<tk::ItemRenderer>()
        .property("icon", &C::icon)
        .property("labelDisplay", &C::labelDisplay)
        .property("aliasDisplay", &C::aliasDisplay)
        .property("dateDisplay", &C::dateDisplay)
        .property("addGroupBtn", &C::addGroupBtn);
}

namespace {

std::shared_ptr<tk::Label> makeLabel(double size, int color)
{
    auto made = rt::make<tk::Label>();
    made->setStyle(QStringLiteral("fontSize"), size);
    made->setStyle(QStringLiteral("color"), color);
    // A long text stays on one line, so it can't make its row taller than the others.
    made->setMaxDisplayedLines(1);
    made->setPercentWidth(100);
    return made;
}

// Missing and null fields become an empty string, so no label shows a word for null.
QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

SocialGroupListItemRenderer::SocialGroupListItemRenderer()
    : m_icon(rt::make<os::ui::person::view::PersonIcon>()),
      m_labelDisplay(makeLabel(15, 0x222222)),
      m_aliasDisplay(makeLabel(12, 0x8A8A8A)),
      m_dateDisplay(makeLabel(12, 0x8A8A8A)),
      m_addGroupBtn(rt::make<os::ui::control::LinkButton>())
{
    setPercentWidth(100);
    setAutoDrawBackground(false);
    auto column = rt::make<tk::VerticalLayout>();
    // No gap, so the dividing line sits directly under the row's content.
    column->setGap(0);
    setLayout(column);

    const auto row = rt::make<tk::HGroup>();
    row->setPercentWidth(100);
    row->setGap(10);
    row->setPaddings(12, 10, 12, 10);
    row->setVerticalAlign(QStringLiteral("middle"));
    m_icon->setWidth(44);
    m_icon->setHeight(44);
    row->addElement(m_icon);
    const auto texts = rt::make<tk::VGroup>();
    texts->setPercentWidth(100);
    texts->setGap(4);
    texts->addElement(m_labelDisplay);
    texts->addElement(m_aliasDisplay);
    texts->addElement(m_dateDisplay);
    row->addElement(texts);
    m_addGroupBtn->setId(QStringLiteral("addGroupBtn"));
    m_addGroupBtn->setLabel(QStringLiteral("+"));
    m_addGroupBtn->setStyle(QStringLiteral("fontSize"), 22);
    m_addGroupBtn->setStyle(QStringLiteral("color"), 0xD23A3A);
    row->addElement(m_addGroupBtn);
    addElement(row);

    const auto line = rt::make<tk::Rect>();
    line->setPercentWidth(100);
    line->setHeight(1);
    line->setFill(rt::make<tk::SolidColor>(0xE5E5E5));
    addElement(line);

    // Listening on the row rather than on the button lets one handler serve both kinds of tap; it
    // works out from the event's target which part was hit.
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SocialGroupListItemRenderer::clickHandler));
}

SocialGroupListItemRenderer::~SocialGroupListItemRenderer() = default;

void SocialGroupListItemRenderer::setData(const rt::Value& data)
{
    tk::ItemRenderer::setData(data);
    const bool record = data.isObject();
    if (record)
        m_icon->setPersonData(data);
    m_labelDisplay->setText(record ? text(data.get(QStringLiteral("label"))) : QString());
    m_aliasDisplay->setText(record ? text(data.get(QStringLiteral("alias"))) : QString());
    m_dateDisplay->setText(record ? df(data.get(QStringLiteral("createTime"))) : QString());
    // Compared as text, so a missing field counts as not joined, just as "0" does.
    const bool member = record && text(data.get(QStringLiteral("is_exist"))) == QStringLiteral("1");
    // Both flags are set on every call, not just when hiding, because an earlier record may have
    // left the button hidden in this same row.
    m_addGroupBtn->setVisible(!member);
    m_addGroupBtn->setIncludeInLayout(!member);
}

QString SocialGroupListItemRenderer::df(const rt::Value& date)
{
    // Null gives an empty string, which leaves the date label blank.
    if (date.isNullish())
        return {};
    // A number is taken as milliseconds since 1970 and shown in the system's time zone, so 0 gives
    // "1970-01-01" at UTC+8 but "1969-12-31" at UTC-5.
    if (date.isNumber())
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.toNumber()), QTimeZone::systemTimeZone())
            .toString(QStringLiteral("yyyy-MM-dd"));
    // Text isn't parsed: its first ten characters are kept, so "2016-05-01 12:30:00" becomes
    // "2016-05-01", and a shorter text is returned whole.
    const QString written = date.toString();
    return written.size() >= 10 ? written.left(10) : written;
}

void SocialGroupListItemRenderer::clickHandler(const rt::EventPtr& event)
{
    const auto app = controller::VeskApplicationController::getInstance();
    if (app->userPerson().isNullish()) {
        app->login(rt::Value::null());
        return;
    }
    bool onButton = false;
    // The target may be a part inside the button, so the walk climbs through the parents until it
    // reaches this row. A tap on a label passes the VGroup and HGroup without meeting the button
    // and stays an item click.
    for (auto* at = dynamic_cast<tk::DisplayObject*>(event->target().get()); at && at != this; at = at->parent())
        if (at == m_addGroupBtn.get())
            onButton = true;
    // The cast gives null when there is no owner or it can't dispatch events, and the tap is then
    // dropped.
    if (auto* list = dynamic_cast<rt::IEventDispatcher*>(owner()))
        list->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(onButton ? ADD_GROUP : ITEM_CLICK, data()));
}

} // namespace qiv::vesk::selfmedia::view
