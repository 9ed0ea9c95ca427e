/*
 * Shows an item's picture in a list row through one icon that fills the row. The constructor
 * builds the icon once; setData() passes the item to the base first and then points the same icon
 * at the new source, so a row given another item needs no new parts.
 */
#include "qiv/vesk/home/HomeImageItemRenderer.h"

#include "os/ui/control/Icon.h"
#include "qiv/vesk/components/ImageGalleryItemRenderer.h"
#include "rt/core/Class.h"

namespace qiv::vesk::home {

RT_DEFINE_CLASS(HomeImageItemRenderer, "qiv.vesk.home::HomeImageItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>();
}

HomeImageItemRenderer::HomeImageItemRenderer() : m_bitImg(rt::make<os::ui::control::Icon>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    m_bitImg->setId(QStringLiteral("bitImg"));
    m_bitImg->setPercentWidth(100);
    m_bitImg->setPercentHeight(100);
    addElement(m_bitImg);
}

HomeImageItemRenderer::~HomeImageItemRenderer() = default;

rt::Value HomeImageItemRenderer::sourceOf(const rt::Value& item)
{
    return components::ImageGalleryItemRenderer::pictureOf(item);
}

void HomeImageItemRenderer::setData(const rt::Value& data)
{
    BaseMobileItemRenderer::setData(data);
    m_bitImg->setSource(sourceOf(data));
}

} // namespace qiv::vesk::home
