#pragma once

#include "tk/media/URLResource.h"
#include "tk/media/VideoDisplay.h"

namespace os::ui::media {

// The toolkit's video display with the media player's address handling:
// a non-empty text source becomes a streaming resource at the prepared
// address (MediaPlayer::prepareAddress) with the stored stream, media and
// MIME types, and a
// dynamic-streaming source has its host prepared; anything else goes to
// the display unchanged. Stream type, media type and MIME type read from
// and write into the source when it carries them, else they are stored.
// The content items of kind "video" are made of it.
//
// `streamType`, `mediaType`, `mimeType` and `bufferTime` announce a change
// as "propertyChange"; `source` and `uri` as "sourceChanged".
class VideoDisplay : public tk::VideoDisplay {
    RT_OBJECT
public:
    VideoDisplay();
    ~VideoDisplay() override;

    void setSource(const rt::Value& source) override;
    const rt::Value& uri() const { return source(); }
    void setUri(const rt::Value& uri) { setSource(uri); }

    QString streamType() const;
    void setStreamType(const QString& type);
    QString mediaType() const;
    void setMediaType(const QString& type);
    QString mimeType() const;
    void setMimeType(const QString& type);
    double bufferTime() const;
    void setBufferTime(double seconds);

private:
    void announce(const QString& property, const rt::Value& old, const rt::Value& value);
    // Into the source when it is an address resource, else into `stored`; announced.
    void writeThrough(const QString& property, const QString& old, const QString& type, QString& stored,
                      void (tk::URLResource::*write)(const QString&));

    QString m_streamType;
    QString m_mediaType;
    QString m_mimeType;
};

using VideoDisplayPtr = std::shared_ptr<VideoDisplay>;

} // namespace os::ui::media
