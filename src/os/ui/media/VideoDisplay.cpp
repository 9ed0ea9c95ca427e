/*
 * Lets stream, media and MIME type be set whether or not a source is there yet. Without a fitting
 * resource the values wait in members, and setSource() builds a resource from them when it is
 * given text. With one, getters and setters work on the resource itself. Each setter compares with
 * the value in effect, writes, then announces, so setting an equal value raises nothing.
 */
#include "os/ui/media/VideoDisplay.h"

#include "os/ui/media/MediaPlayer.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/media/DynamicStreamingResource.h"
#include "tk/media/StreamingURLResource.h"

namespace os::ui::media {

RT_DEFINE_CLASS(VideoDisplay, "os.ui.media::VideoDisplay", b)
{
    b.base<tk::VideoDisplay>()
        .property("uri", &VideoDisplay::uri, &VideoDisplay::setUri)
        .property("streamType", &VideoDisplay::streamType, &VideoDisplay::setStreamType)
        .property("mediaType", &VideoDisplay::mediaType, &VideoDisplay::setMediaType)
        .property("mimeType", &VideoDisplay::mimeType, &VideoDisplay::setMimeType)
        .property("bufferTime", &VideoDisplay::bufferTime, &VideoDisplay::setBufferTime);
}

// Until other values are set, a text source is treated as live or recorded video with an empty
// MIME type.
VideoDisplay::VideoDisplay()
    : m_streamType(tk::StreamingURLResource::LIVE_OR_RECORDED), m_mediaType(tk::MediaResource::VIDEO)
{
}

VideoDisplay::~VideoDisplay() = default;

void VideoDisplay::setSource(const rt::Value& source)
{
    if (const auto dynamic = source.as<tk::DynamicStreamingResource>()) {
        // Works on the caller's own resource object, and before the base class takes the source.
        MediaPlayer::prepareHost(*dynamic);
        tk::VideoDisplay::setSource(source);
    } else if (source.isPresentString()) {
        // The stored types are read at this moment. A type set while a resource is the source goes
        // to that resource alone, so the next text source starts from the stored values again.
        auto resource =
            rt::make<tk::StreamingURLResource>(MediaPlayer::prepareAddress(source.stringValue()), m_streamType);
        resource->setMediaType(m_mediaType);
        resource->setMimeType(m_mimeType);
        tk::VideoDisplay::setSource(rt::Value(resource));
    } else {
        tk::VideoDisplay::setSource(source);
    }
}

void VideoDisplay::announce(const QString& property, const rt::Value& old, const rt::Value& value)
{
    // Builds the event only if somebody would hear it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, old, value));
}

QString VideoDisplay::streamType() const
{
    if (const auto streaming = source().as<tk::StreamingURLResource>())
        return streaming->streamType();
    if (const auto dynamic = source().as<tk::DynamicStreamingResource>())
        return dynamic->streamType();
    return m_streamType;
}

void VideoDisplay::setStreamType(const QString& type)
{
    // Copied before the write, because afterwards the getter would answer the new value and the
    // announcement would lose the old one.
    const QString old = streamType();
    if (old == type)
        return;
    if (const auto streaming = source().as<tk::StreamingURLResource>())
        streaming->setStreamType(type);
    else if (const auto dynamic = source().as<tk::DynamicStreamingResource>())
        dynamic->setStreamType(type);
    else
        m_streamType = type;
    announce(QStringLiteral("streamType"), rt::Value(old), rt::Value(type));
}

QString VideoDisplay::mediaType() const
{
    const auto resource = source().as<tk::URLResource>();
    return resource ? resource->mediaType() : m_mediaType;
}

void VideoDisplay::setMediaType(const QString& type)
{
    // Passes the getter's answer as the old value, not the member: while a resource holds the
    // type, the member may differ from what is in effect.
    writeThrough(QStringLiteral("mediaType"), mediaType(), type, m_mediaType, &tk::URLResource::setMediaType);
}

QString VideoDisplay::mimeType() const
{
    const auto resource = source().as<tk::URLResource>();
    return resource ? resource->mimeType() : m_mimeType;
}

void VideoDisplay::setMimeType(const QString& type)
{
    writeThrough(QStringLiteral("mimeType"), mimeType(), type, m_mimeType, &tk::URLResource::setMimeType);
}

// Shared by the media and MIME type setters, which differ only in the member and the resource
// method they pass. Either the resource or `stored` is written, not both, which matches where the
// getters read.
void VideoDisplay::writeThrough(const QString& property, const QString& old, const QString& type, QString& stored,
                                void (tk::URLResource::*write)(const QString&))
{
    if (old == type)
        return;
    if (const auto resource = source().as<tk::URLResource>())
        ((*resource).*write)(type);
    else
        stored = type;
    announce(property, rt::Value(old), rt::Value(type));
}

double VideoDisplay::bufferTime() const
{
    // The inner player holds this value; no copy is stored here, so it does not depend on the
    // source as the types do.
    return videoPlayer()->bufferTime();
}

void VideoDisplay::setBufferTime(double seconds)
{
    const double old = bufferTime();
    // An exact comparison: the smallest difference counts as a change and is announced.
    if (old == seconds)
        return;
    videoPlayer()->setBufferTime(seconds);
    announce(QStringLiteral("bufferTime"), rt::Value(old), rt::Value(seconds));
}

} // namespace os::ui::media
