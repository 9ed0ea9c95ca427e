#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/media/MediaResource.h"

#include <QImage>

namespace tk {

class NetLoader;
using NetLoaderPtr = std::shared_ptr<NetLoader>;

// One piece of media as a media factory made it: its kind ("audio" or
// "video"), its resource and the loader that opens its stream. A player
// that plays it hands it the engine's pictures (video only); a media
// container shows the latest. "frameChange" follows each new picture.
//
// The element keeps its resource and its loader; players and containers
// keep the element.
class MediaElement : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString FRAME_CHANGE = QStringLiteral("frameChange");

    MediaElement(QString kind = MediaResource::VIDEO, MediaResourcePtr resource = nullptr,
                 NetLoaderPtr loader = nullptr);
    ~MediaElement() override;

    const QString& kind() const { return m_kind; }
    bool isVideo() const { return m_kind == MediaResource::VIDEO; }
    const MediaResourcePtr& resource() const { return m_resource; }
    const NetLoaderPtr& loader() const { return m_loader; }

    const QImage& frame() const { return m_frame; }
    void setFrame(const QImage& frame);

private:
    QString m_kind;
    MediaResourcePtr m_resource;
    NetLoaderPtr m_loader;
    QImage m_frame;
};

using MediaElementPtr = std::shared_ptr<MediaElement>;

} // namespace tk
