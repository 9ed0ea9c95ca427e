/*
 * Carries picked or captured media from producer to consumer, as bytes, as a file path or both.
 * deliver() and fail() end the wait of an asynchronous promise by event.
 */
#include "os/device/media/MediaPromise.h"

#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/storage/File.h"

namespace os::device::media {

RT_DEFINE_CLASS(MediaPromise, "os.device.media::MediaPromise", b)
{
    b.base<rt::EventDispatcher>()
        .property("mediaType", &MediaPromise::mediaType)
        .property("file", &MediaPromise::file)
        .property("isAsync", &MediaPromise::isAsync);
}

MediaPromise::MediaPromise(QString mediaType, QString file, bool isAsync, QByteArray data)
    : m_mediaType(std::move(mediaType)), m_file(std::move(file)), m_async(isAsync), m_data(std::move(data))
{
}

QByteArray MediaPromise::open() const
{
    // Given bytes win over the file. Empty bytes count as none, so the file is read if there is
    // one; with neither, the result is empty.
    if (!m_data.isEmpty() || m_file.isEmpty())
        return m_data;
    return rt::File(m_file).read();
}

void MediaPromise::deliver(const QByteArray& data)
{
    m_data = data;
    // Set before the event, so listeners already find isComplete() true.
    m_delivered = true;
    dispatchEvent(rt::make<rt::Event>(COMPLETE));
}

void MediaPromise::fail(const QString& text)
{
    dispatchEvent(rt::make<rt::ErrorEvent>(rt::ErrorEvent::ERROR, false, false, text));
}

} // namespace os::device::media
