/*
 * Builds the normal topic row, a thumbnail beside a column of three labels, and refills it when
 * its topic changes. setData stores the topic through assign and calls show if that reports a
 * change; show then reads the fields one by one and copes with missing ones. The height is kept
 * apart from the data, in itemHeight, which TopicItemRenderer reads to size the whole row.
 */
#include "qiv/vesk/topic/TopicRenderer.h"

#include "qiv/vesk/components/InformationIcon.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/VGroup.h"
#include "tk/text/Label.h"

namespace qiv::vesk::topic {

RT_DEFINE_CLASS(TopicRenderer, "qiv.vesk.topic::TopicRenderer", b)
{
    using C = TopicRenderer;
    b.base<tk::HGroup>()
        .property("data", &C::data, &C::setData)
        .property("itemHeight", &C::itemHeight, &C::setItemHeight)
        .property("informationIcon", &C::informationIcon)
        .property("titleLabel", &C::titleLabel)
        .property("dateLabel", &C::dateLabel)
        .property("commentLabel", &C::commentLabel);
}

namespace {

// Takes the full width of the column and caps the text at the given number of lines, which is 2
// for the title and 1 for the date and comment labels.
std::shared_ptr<tk::Label> label(double size, int color, int lines)
{
    auto made = rt::make<tk::Label>();
    made->setPercentWidth(100);
    made->setMaxDisplayedLines(lines);
    made->setStyle(QStringLiteral("fontSize"), size);
    made->setStyle(QStringLiteral("color"), color);
    return made;
}

} // namespace

TopicRenderer::TopicRenderer()
    : m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN"))),
      m_informationIcon(rt::make<components::InformationIcon>()),
      m_titleLabel(label(15, 0x222222, 2)),
      m_dateLabel(label(11, 0x8A8A8A, 1)),
      m_commentLabel(label(11, 0x8A8A8A, 1))
{
    setPercentWidth(100);
    // m_itemHeight already holds its default of 100 here, so the row has a height before
    // setItemHeight is ever called.
    setHeight(m_itemHeight);
    setGap(12);
    m_informationIcon->setWidth(THUMBNAIL_WIDTH);
    m_informationIcon->setPercentHeight(100);
    addElement(m_informationIcon);
    const auto text = rt::make<tk::VGroup>();
    text->setPercentWidth(100);
    text->setPercentHeight(100);
    text->setGap(6);
    text->setPaddings(0, 12, 12, 0);
    text->addElement(m_titleLabel);
    text->addElement(m_dateLabel);
    text->addElement(m_commentLabel);
    addElement(text);
}

TopicRenderer::~TopicRenderer() = default;

void TopicRenderer::setData(const rt::Value& data)
{
    // When assign reports no change, show is skipped and the labels keep their text.
    if (assign(m_data, data, QStringLiteral("data"), {}, tk::Equality::Strict))
        show();
}

void TopicRenderer::setItemHeight(double height)
{
    if (assign(m_itemHeight, height, QStringLiteral("itemHeight")))
        setHeight(height);
}

void TopicRenderer::show()
{
    // Gives null for any field while the data is not an object, so clearing the topic also clears
    // the title and comment labels.
    const auto field = [&](const QString& name) { return m_data.isObject() ? m_data.get(name) : rt::Value::null(); };
    m_informationIcon->setFilePath(field(QStringLiteral("resIcon")));
    const rt::Value title = field(QStringLiteral("title"));
    m_titleLabel->setText(title.isNullish() ? QString() : title.toString());
    const rt::Value published = field(QStringLiteral("publishTime"));
    // The publish time may arrive as a Date or as a string to be parsed; for anything else the
    // formatter is handed a null date.
    const rt::DatePtr date = published.as<rt::Date>() ? published.as<rt::Date>()
                             : published.isString()   ? rt::DateFormatter::parseDateString(published.stringValue())
                                                      : nullptr;
    m_dateLabel->setText(m_df->format(date));
    const rt::Value comments = field(QStringLiteral("commentNum"));
    // A missing count leaves the label blank, while a count of 0 still reads "0 评论".
    m_commentLabel->setText(comments.isNullish() ? QString() : QStringLiteral("%1 评论").arg(comments.toInt()));
}

} // namespace qiv::vesk::topic
