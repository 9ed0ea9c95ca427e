/*
 * Feeds a source, or a picture handed over by a loader, to the skin's bitmap part and derives the
 * status from what that part then holds. Setters only record the change; commitProperties()
 * applies it once a display part exists, sets the status and raises the events. The status doubles
 * as the skin state while the control is enabled.
 */
#include "tk/controls/Image.h"

#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"
#include "tk/controls/ImageSource.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/primitives/BitmapImage.h"

namespace tk {

RT_DEFINE_CLASS(Image, "tk.controls::Image", b)
{
    b.base<SkinnableComponent>()
        .property("source", &Image::source, &Image::setSource)
        .property("fillMode", &Image::fillMode, &Image::setFillMode)
        .property("smooth", &Image::smooth, &Image::setSmooth)
        .property("scaleMode", &Image::scaleMode, &Image::setScaleMode)
        .property("sourceWidth", &Image::sourceWidth)
        .property("sourceHeight", &Image::sourceHeight)
        .property("status", &Image::status);
}

namespace {
const QString IMAGE_DISPLAY = QStringLiteral("imageDisplay");
const QString UNREADABLE = QStringLiteral("The picture cannot be read.");
} // namespace

Image::Image() : m_fillMode(BitmapFill::SCALE)
{
    declareSkinPart(IMAGE_DISPLAY, true);
}

Image::~Image() = default;

std::shared_ptr<BitmapImage> Image::display() const
{
    return partAs<BitmapImage>(IMAGE_DISPLAY);
}

void Image::setSource(const rt::Value& source)
{
    if (!assign(m_source, source, Invalidation::Properties, Equality::Strict))
        return;
    // Drops the previous loader's picture and failure, so that they cannot be shown for the new
    // source. The hook runs last: an override that calls setImage() at once keeps its result.
    m_loadedImage = QImage();
    m_failure.clear();
    m_imageGiven = false;
    m_sourceChanged = true;
    sourceReplaced();
}

void Image::setImage(const QImage& image)
{
    m_loadedImage = image;
    m_failure = image.isNull() ? UNREADABLE : QString();
    m_imageGiven = true;
    m_sourceChanged = true;
    invalidateProperties();
}

// setImage() writes the default failure text, so the specific text has to be stored after it. The
// null picture then leads to "invalid" at the next commit.
void Image::failLoad(const QString& text)
{
    setImage(QImage());
    m_failure = text.isEmpty() ? UNREADABLE : text;
}

bool Image::loadsLater(const rt::Value& source) const
{
    return ImageSource::isRemote(source);
}

// The mode is stored even without a display part; partAdded() hands it to the part later.
void Image::setFillMode(const QString& mode)
{
    m_fillMode = mode;
    if (const auto d = display())
        d->setFillMode(mode);
}

void Image::setSmooth(bool smooth)
{
    m_smooth = smooth;
    if (const auto d = display())
        d->setSmooth(smooth);
}

void Image::setScaleMode(const QString& mode)
{
    m_scaleMode = mode;
    if (const auto d = display())
        d->setScaleMode(mode);
}

QImage Image::bitmapData() const
{
    const auto d = display();
    return d && m_status == QStringLiteral("ready") ? d->image() : QImage();
}

double Image::sourceWidth() const
{
    const auto d = display();
    return d ? d->sourceWidth() : 0;
}

double Image::sourceHeight() const
{
    const auto d = display();
    return d ? d->sourceHeight() : 0;
}

QString Image::getCurrentSkinState() const
{
    return enabled() ? m_status : QStringLiteral("disabled");
}

void Image::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName != IMAGE_DISPLAY)
        return;
    if (auto* d = dynamic_cast<BitmapImage*>(instance.get())) {
        d->setFillMode(m_fillMode);
        d->setSmooth(m_smooth);
        d->setScaleMode(m_scaleMode);
        // A new part holds no picture yet, so the current source or loaded picture is marked for
        // another commit. This can raise "complete" again for an unchanged source.
        m_sourceChanged = true;
        invalidateProperties();
    }
}

void Image::commitProperties()
{
    SkinnableComponent::commitProperties();
    const auto d = display();
    // Without a display part the change flag stays set, so the work is done when the part arrives.
    if (!m_sourceChanged || !d)
        return;
    // Cleared before any event goes out, so a listener that sets another source leaves a fresh
    // change pending.
    m_sourceChanged = false;
    const bool waiting = !m_imageGiven && loadsLater(m_source);
    if (m_imageGiven)
        d->setImage(m_loadedImage);
    else
        d->setSource(waiting ? rt::Value::null() : m_source); // the loader's picture comes by setImage

    // The order decides: a picture given without a source passes this test and can become "ready",
    // while a null picture from failLoad() is no longer waiting and ends as "invalid".
    if (m_source.isNullish() && !m_imageGiven) {
        setStatus(QStringLiteral("uninitialized"));
    } else if (!d->image().isNull()) {
        setStatus(QStringLiteral("ready"));
        dispatchIfListened(rt::Event::COMPLETE);
    } else if (waiting) {
        setStatus(QStringLiteral("loading"));
    } else {
        setStatus(QStringLiteral("invalid"));
        if (hasEventListener(rt::IOErrorEvent::IO_ERROR))
            dispatchEvent(rt::makeEvent<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false,
                                                          m_failure.isEmpty() ? UNREADABLE : m_failure));
    }
}

void Image::setStatus(const QString& status)
{
    if (assign(m_status, status))
        invalidateSkinState();
}

} // namespace tk
