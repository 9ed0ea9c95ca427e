#pragma once

#include "rt/events/EventDispatcher.h"

#include <QByteArray>
#include <QString>

namespace os::device::media {

// What a camera or a camera roll hands over: the media type ("image" or
// "video"), the path of the file it reports (empty when it reports none),
// and the data, there at once or, when `isAsync`, later: the producer's
// deliver() dispatches "complete" once they are there (fail() dispatches an
// rt::ErrorEvent "error" instead). open() answers the data given, else the
// reported file's bytes (an rt::IOError when it cannot be read).
//
// Whoever waits on an asynchronous promise keeps it alive.
class MediaPromise : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");

    explicit MediaPromise(QString mediaType = {}, QString file = {}, bool isAsync = false, QByteArray data = {});

    const QString& mediaType() const { return m_mediaType; }
    const QString& file() const { return m_file; }
    bool isAsync() const { return m_async; }
    // The data are there (always for a synchronous promise).
    bool isComplete() const { return !m_async || m_delivered; }
    QByteArray open() const;

    // --- Producer side
    void deliver(const QByteArray& data);
    void fail(const QString& text);

private:
    QString m_mediaType;
    QString m_file;
    bool m_async;
    bool m_delivered = false;
    QByteArray m_data;
};

using MediaPromisePtr = std::shared_ptr<MediaPromise>;

} // namespace os::device::media
