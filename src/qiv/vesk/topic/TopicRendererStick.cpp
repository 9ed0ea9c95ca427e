/*
 * Builds the pinned form of a topic row, a full-width picture above a one-line title, and refills
 * both when setData reports a new topic. Both parts have fixed heights, which TopicItemRenderer
 * adds up to size the row.
 */
#include "qiv/vesk/topic/TopicRendererStick.h"

#include "qiv/vesk/components/InformationIcon.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/text/Label.h"

namespace qiv::vesk::topic {

RT_DEFINE_CLASS(TopicRendererStick, "qiv.vesk.topic::TopicRendererStick", b)
{
    using C = TopicRendererStick;
    b.base<tk::VGroup>()
        .property("data", &C::data, &C::setData)
        .property("informationIcon", &C::informationIcon)
        .property("titleLabel", &C::titleLabel);
}

TopicRendererStick::TopicRendererStick()
    : m_informationIcon(rt::make<components::InformationIcon>()), m_titleLabel(rt::make<tk::Label>())
{
    setPercentWidth(100);
    // Must stay 0: TopicItemRenderer counts just PICTURE_HEIGHT plus TITLE_HEIGHT and its
    // separator, so a gap would make this form taller than its row.
    setGap(0);
    m_informationIcon->setPercentWidth(100);
    m_informationIcon->setHeight(PICTURE_HEIGHT);
    addElement(m_informationIcon);
    // The title gets a group of its own, which keeps TITLE_HEIGHT whatever the text and lets the
    // label be inset by 12 on both sides and centred vertically.
    const auto line = rt::make<tk::Group>();
    line->setPercentWidth(100);
    line->setHeight(TITLE_HEIGHT);
    m_titleLabel->setLeft(12);
    m_titleLabel->setRight(12);
    m_titleLabel->setVerticalCenter(0);
    m_titleLabel->setMaxDisplayedLines(1);
    m_titleLabel->setStyle(QStringLiteral("fontSize"), 16.0);
    m_titleLabel->setStyle(QStringLiteral("color"), 0x222222);
    line->addElement(m_titleLabel);
    addElement(line);
}

TopicRendererStick::~TopicRendererStick() = default;

void TopicRendererStick::setData(const rt::Value& data)
{
    if (!assign(m_data, data, QStringLiteral("data"), {}, tk::Equality::Strict))
        return;
    // Data that is not an object passes null as the picture path and blanks the title, so no
    // earlier topic's text lingers.
    m_informationIcon->setFilePath(m_data.isObject() ? m_data.get(QStringLiteral("resIcon")) : rt::Value::null());
    const rt::Value title = m_data.isObject() ? m_data.get(QStringLiteral("title")) : rt::Value::null();
    m_titleLabel->setText(title.isNullish() ? QString() : title.toString());
}

} // namespace qiv::vesk::topic
