/*
 * Turns a list item into a picture source with the static sourceOf() and puts it on the one Icon
 * that createChildren() makes. The source is set in dataChanged() alone, which createChildren()
 * also calls, so the item may arrive before or after the Icon exists.
 */
#include "qiv/vesk/broadcast/view/ImageListItemRenderer.h"

#include "os/ui/control/Icon.h"
#include "os/ui/control/file/vo/UploadFileVO.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/storage/File.h"

namespace qiv::vesk::broadcast::view {

ImageListItemRenderer::ImageListItemRenderer() = default;
ImageListItemRenderer::~ImageListItemRenderer() = default;

void ImageListItemRenderer::setPath(const QString& path)
{
    rt::PropertyNotifier::propertyChange(*this, m_path, path, QStringLiteral("path"));
}

rt::Value ImageListItemRenderer::sourceOf(const rt::Value& item)
{
    if (const auto pending = item.as<os::ui::control::file::vo::UploadFileVO>()) {
        // A pending upload whose data is not a File gives null, so the tile stays without a
        // picture source.
        const auto file = pending->data().as<rt::File>();
        return file ? rt::Value(file->url()) : rt::Value::null();
    }
    if (!item.isObject())
        return rt::Value::null();
    const rt::Value url = item.get(QStringLiteral("url"));
    if (url.isNullish())
        return rt::Value::null();
    // No separator is added: a url of "/a/b.jpg" follows the base address directly.
    return rt::Value(controller::VeskApplicationController::getInstance()->fileServer() + url.toString());
}

void ImageListItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    m_imageContentDisplay = rt::make<os::ui::control::Icon>();
    m_imageContentDisplay->setPercentWidth(100);
    m_imageContentDisplay->setPercentHeight(100);
    m_imageContentDisplay->setFillMode(QStringLiteral("scale"));
    m_imageContentDisplay->setSmooth(true);
    addElement(m_imageContentDisplay);
    dataChanged();
}

void ImageListItemRenderer::dataChanged()
{
    // Before createChildren() there is no Icon to fill.
    if (m_imageContentDisplay)
        m_imageContentDisplay->setSource(sourceOf(data()));
}

} // namespace qiv::vesk::broadcast::view
