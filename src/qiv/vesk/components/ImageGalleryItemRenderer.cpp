/*
 * Shows one gallery item as a picture that fills the page. pictureOf picks the source out of the
 * item, and dataChanged passes it to the image that createChildren makes.
 */
#include "qiv/vesk/components/ImageGalleryItemRenderer.h"

#include "os/ui/control/Image.h"
#include "rt/core/Class.h"

namespace qiv::vesk::components {

RT_DEFINE_CLASS(ImageGalleryItemRenderer, "qiv.vesk.components::ImageGalleryItemRenderer", b)
{
    b.base<tk::ItemRenderer>().property("picture", &ImageGalleryItemRenderer::picture);
}

ImageGalleryItemRenderer::ImageGalleryItemRenderer()
{
    setAutoDrawBackground(false);
}

ImageGalleryItemRenderer::~ImageGalleryItemRenderer() = default;

// Text "a.png" is returned as it is, and an object whose `image` is "b.png" gives "b.png". An
// object without that field, or any other kind of value, gives null.
rt::Value ImageGalleryItemRenderer::pictureOf(const rt::Value& item)
{
    if (item.isString())
        return item;
    if (item.isObject())
        if (rt::Value image = item.get(QStringLiteral("image")); !image.isNullish())
            return image;
    return rt::Value::null();
}

void ImageGalleryItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    m_picture = rt::make<os::ui::control::Image>();
    m_picture->setPercentWidth(100);
    m_picture->setPercentHeight(100);
    m_picture->setFillMode(QStringLiteral("scale"));
    m_picture->setSmooth(true);
    m_picture->setCacheable(true);
    addElement(m_picture);
    // Data set before the image existed was skipped by dataChanged, so it is applied here.
    dataChanged();
}

void ImageGalleryItemRenderer::dataChanged()
{
    if (m_picture)
        m_picture->setSource(pictureOf(data()));
}

} // namespace qiv::vesk::components
