#pragma once

#include "rt/core/Object.h"

namespace tk {

// Something a media element plays: an address (URLResource and its
// streaming form) or a set of streams at several rates
// (DynamicStreamingResource). `mediaType` ("audio", "video" or empty) picks
// the media factory's entry.
class MediaResource : public rt::Object {
    RT_OBJECT
public:
    static inline const QString AUDIO = QStringLiteral("audio");
    static inline const QString VIDEO = QStringLiteral("video");

    MediaResource();
    ~MediaResource() override;

    const QString& mediaType() const { return m_mediaType; }
    void setMediaType(const QString& type) { m_mediaType = type; }

private:
    QString m_mediaType;
};

using MediaResourcePtr = std::shared_ptr<MediaResource>;

} // namespace tk
