/*
 * Ties a media type to a pair of functions, one testing a resource and one making its element.
 */
#include "tk/media/MediaFactoryItem.h"

#include "rt/core/Class.h"
#include "tk/media/NetLoader.h"

namespace tk {

RT_DEFINE_CLASS(MediaFactoryItem, "tk.media::MediaFactoryItem", b)
{
    b.property("id", &MediaFactoryItem::id).property("mediaType", &MediaFactoryItem::mediaType);
}

MediaFactoryItem::MediaFactoryItem(QString id, QString mediaType, Accepts accepts, Make make)
    : m_id(std::move(id)), m_mediaType(std::move(mediaType)), m_accepts(std::move(accepts)), m_make(std::move(make))
{
}

MediaFactoryItem::~MediaFactoryItem() = default;

MediaFactoryItemPtr MediaFactoryItem::forLoader(const QString& id, const QString& kind, const NetLoaderPtr& loader)
{
    // Both functions hold the loader by shared pointer, so it lives as long as the entry. It must
    // not be null, since the test calls it directly.
    return rt::make<MediaFactoryItem>(
        id, kind, [loader](const MediaResourcePtr& resource) { return loader->canHandleResource(resource); },
        [kind, loader](const MediaResourcePtr& resource) { return rt::make<MediaElement>(kind, resource, loader); });
}

} // namespace tk
