/*
 * Builds an article row from a header and a body stacked in one column, and passes the row's item
 * to both. The constructor makes the parts and sets the sizes, createChildren puts them into the
 * row, and dataChanged refills them. A tap takes the picture out of the body's thumbnail and
 * writes it back into the item before the list hears of the click.
 */
#include "qiv/vesk/core/view/InformationItemRenderer.h"

#include "os/ui/control/Icon.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/core/view/InformationRendererContent.h"
#include "qiv/vesk/core/view/InformationRendererTitle.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(InformationItemRenderer, "qiv.vesk.core.view::InformationItemRenderer", b)
{
    using C = InformationItemRenderer;
    b.base<RotatedItemRenderer>()
        .property("showCategoryIcon", &C::showCategoryIcon, &C::setShowCategoryIcon)
        .property("informationRendererTitle", &C::informationRendererTitle)
        .property("rotatedContainer", &C::rotatedContainer)
        .property("informationRendererContent", &C::informationRendererContent);
}

InformationItemRenderer::InformationItemRenderer()
    : m_title(rt::make<InformationRendererTitle>()),
      m_rotatedContainer(rt::make<tk::Group>()),
      m_content(rt::make<InformationRendererContent>())
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);
    // With the body's initial height this is 48 + 100 = 148. The sum is taken once, so a later
    // setItemHeight on the body does not recompute it.
    setItemHeight(InformationRendererTitle::HEADER_HEIGHT + m_content->itemHeight());
    m_rotatedContainer->setPercentWidth(100);
    m_rotatedContainer->addElement(m_content);
    setRotatedTarget(m_rotatedContainer);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &InformationItemRenderer::clickHandler));
}

InformationItemRenderer::~InformationItemRenderer() = default;

void InformationItemRenderer::setShowCategoryIcon(bool show)
{
    assign(m_showCategoryIcon, show, QStringLiteral("showCategoryIcon"));
}

void InformationItemRenderer::createChildren()
{
    RotatedItemRenderer::createChildren();
    addElement(m_title);
    addElement(m_rotatedContainer);
}

void InformationItemRenderer::dataChanged()
{
    m_title->setData(data());
    m_content->setData(data());
}

void InformationItemRenderer::clickHandler(const rt::EventPtr& event)
{
    const rt::Value item = data();
    if (clickedLinkButton(event) || !item.isObject())
        return;
    const auto& icon = m_content->informationIcon()->icon();
    const QImage shown = icon ? icon->bitmapData() : QImage();
    // The picture goes into the item before the click is raised, so a click handler already finds
    // it. A missing icon or an empty image gives null, which also replaces the picture stored by
    // an earlier tap.
    item.set(QStringLiteral("url"), shown.isNull() ? rt::Value::null() : rt::toValue(rt::make<tk::BitmapData>(shown)));
    raiseItemClick(item);
}

} // namespace qiv::vesk::core::view
