/*
 * Lays out an article's body as a fixed-width picture beside a text area that takes the rest. The
 * constructor builds both once; afterwards setData only refills them through show, and
 * setItemHeight resizes the whole body.
 */
#include "qiv/vesk/core/view/InformationRendererContent.h"

#include "qiv/vesk/components/InformationIcon.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/text/Label.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(InformationRendererContent, "qiv.vesk.core.view::InformationRendererContent", b)
{
    using C = InformationRendererContent;
    b.base<tk::HGroup>()
        .property("data", &C::data, &C::setData)
        .property("itemHeight", &C::itemHeight, &C::setItemHeight)
        .property("informationIcon", &C::informationIcon)
        .property("summaryLabel", &C::summaryLabel);
}

InformationRendererContent::InformationRendererContent()
    : m_informationIcon(rt::make<components::InformationIcon>()), m_summaryLabel(rt::make<tk::Label>())
{
    setPercentWidth(100);
    // The field already holds its initial 100 here. Picture and text area are both 100 percent
    // high, so this one height, and a later setItemHeight, sizes them together.
    setHeight(m_itemHeight);
    setGap(0);
    m_informationIcon->setWidth(THUMBNAIL_WIDTH);
    m_informationIcon->setPercentHeight(100);
    addElement(m_informationIcon);
    const auto text = rt::make<tk::Group>();
    text->setPercentWidth(100);
    text->setPercentHeight(100);
    m_summaryLabel->setLeft(12);
    m_summaryLabel->setRight(12);
    m_summaryLabel->setTop(10);
    m_summaryLabel->setBottom(10);
    m_summaryLabel->setMaxDisplayedLines(4);
    m_summaryLabel->setStyle(QStringLiteral("fontSize"), 13.0);
    m_summaryLabel->setStyle(QStringLiteral("color"), 0x555555);
    text->addElement(m_summaryLabel);
    addElement(text);
}

InformationRendererContent::~InformationRendererContent() = default;

void InformationRendererContent::setData(const rt::Value& data)
{
    // The comparison is strict, so the same article object given again, even with changed fields,
    // does not refill the row; a different object does.
    if (assign(m_data, data, QStringLiteral("data"), {}, tk::Equality::Strict))
        show();
}

void InformationRendererContent::setItemHeight(double height)
{
    if (assign(m_itemHeight, height, QStringLiteral("itemHeight")))
        setHeight(height);
}

void InformationRendererContent::show()
{
    // Anything but an object yields a null path and an empty text, so a reused row does not keep
    // the former article's values.
    m_informationIcon->setFilePath(m_data.isObject() ? m_data.get(QStringLiteral("icon")) : rt::Value::null());
    const rt::Value summary = m_data.isObject() ? m_data.get(QStringLiteral("summary")) : rt::Value::null();
    m_summaryLabel->setText(summary.isNullish() ? QString() : summary.toString());
}

} // namespace qiv::vesk::core::view
