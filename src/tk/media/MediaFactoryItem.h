#pragma once

#include "rt/core/Object.h"
#include "tk/media/MediaElement.h"

#include <functional>

namespace tk {

// One entry of a media factory: an id ("audio", "video"), the media type it
// serves, what it accepts and how it makes the element.
class MediaFactoryItem : public rt::Object {
    RT_OBJECT
public:
    using Accepts = std::function<bool(const MediaResourcePtr&)>;
    using Make = std::function<MediaElementPtr(const MediaResourcePtr&)>;

    MediaFactoryItem(QString id = {}, QString mediaType = {}, Accepts accepts = {}, Make make = {});
    ~MediaFactoryItem() override;

    const QString& id() const { return m_id; }
    const QString& mediaType() const { return m_mediaType; }
    bool canHandleResource(const MediaResourcePtr& resource) const { return m_accepts && m_accepts(resource); }
    MediaElementPtr createMediaElement(const MediaResourcePtr& resource) const
    {
        return m_make ? m_make(resource) : nullptr;
    }

    // An entry accepting what `loader` accepts and making elements of `kind`
    // that load through it.
    static std::shared_ptr<MediaFactoryItem> forLoader(const QString& id, const QString& kind,
                                                       const std::shared_ptr<class NetLoader>& loader);

private:
    QString m_id;
    QString m_mediaType;
    Accepts m_accepts;
    Make m_make;
};

using MediaFactoryItemPtr = std::shared_ptr<MediaFactoryItem>;

} // namespace tk
