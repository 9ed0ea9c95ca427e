/*
 * Lays out a single label across the row and refills it whenever the row is handed new data.
 */
#include "qiv/vesk/selfmedia/view/MySocialGroupItemRenderer.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(MySocialGroupItemRenderer, "qiv.vesk.selfmedia.view::MySocialGroupItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>().property("labelDisplay",
                                                                           &MySocialGroupItemRenderer::labelDisplay);
}

MySocialGroupItemRenderer::MySocialGroupItemRenderer() : m_labelDisplay(rt::make<tk::Label>())
{
    setPercentWidth(100);
    // Left and right of 14 tie the label's width to the row's, so a long name is held to the one
    // line allowed below.
    m_labelDisplay->setLeft(rt::Value(14));
    m_labelDisplay->setRight(rt::Value(14));
    m_labelDisplay->setVerticalCenter(rt::Value(0));
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("fontSize"), 15);
    m_labelDisplay->setStyle(QStringLiteral("color"), 0x333333);
    addElement(m_labelDisplay);
}

MySocialGroupItemRenderer::~MySocialGroupItemRenderer() = default;

void MySocialGroupItemRenderer::setData(const rt::Value& data)
{
    BaseMobileItemRenderer::setData(data);
    const rt::Value label = data.isObject() ? data.get(QStringLiteral("label")) : rt::Value::null();
    // Data that is no object, or has a null label, gives an empty text, so a reused row does not
    // keep the previous entry's name.
    m_labelDisplay->setText(label.isNullish() ? QString() : label.toString());
}

} // namespace qiv::vesk::selfmedia::view
