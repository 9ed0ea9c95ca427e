/*
 * Adds a centred busy indicator to the image skin and keeps the broken-image picture above it.
 * Drawing order follows element order, so both methods let the base class do its part first and
 * then adjust the list.
 */
#include "os/ui/control/ImageContentDisplaySkin.h"

#include "rt/core/Class.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/primitives/BitmapImage.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ImageContentDisplaySkin, "os.ui.control::ImageContentDisplaySkin", b)
{
    b.base<skin::ImageSkin>().property("busyIndicator", &ImageContentDisplaySkin::busyIndicator);
}

ImageContentDisplaySkin::ImageContentDisplaySkin() = default;

ImageContentDisplaySkin::~ImageContentDisplaySkin() = default;

void ImageContentDisplaySkin::createChildren()
{
    skin::ImageSkin::createChildren();
    m_busyIndicator = rt::make<tk::BusyIndicator>();
    m_busyIndicator->setId(QStringLiteral("busyIndicator"));
    m_busyIndicator->setWidth(BUSY_SIZE);
    m_busyIndicator->setHeight(BUSY_SIZE);
    m_busyIndicator->setHorizontalCenter(0);
    m_busyIndicator->setVerticalCenter(0);
    // Added after the base's children, so it is drawn over them.
    addElement(m_busyIndicator);
}

void ImageContentDisplaySkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // The base runs first, so the check below sees the elements of the new state. An icon lying
    // below the indicator moves to the last index, numElements() - 1; one already above it stays
    // put.
    skin::ImageSkin::stateChanged(oldState, newState, recursive);
    // The broken-image picture comes after the busy indicator; the progress
    // indicator stays just after the picture.
    if (brokenImageIcon() && m_busyIndicator && getElementIndex(brokenImageIcon()) < getElementIndex(m_busyIndicator))
        setElementIndex(brokenImageIcon(), numElements() - 1);
}

} // namespace os::ui::control
