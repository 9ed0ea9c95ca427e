/*
 * Keeps an ordered list of entries and lets them turn a resource into a media element. Order
 * matters: lookups by id and the fallback choice both take the first match. Null entries are
 * turned away on entry, so the loops use each held pointer unchecked.
 */
#include "tk/media/MediaFactory.h"

#include "rt/core/Class.h"
#include "tk/media/NetLoader.h"

namespace tk {

RT_DEFINE_CLASS(MediaFactory, "tk.media::MediaFactory", b)
{
    b.property("numItems", &MediaFactory::numItems);
}

MediaFactory::MediaFactory() = default;
MediaFactory::~MediaFactory() = default;

MediaFactoryPtr MediaFactory::standard()
{
    auto factory = rt::make<MediaFactory>();
    const auto loader = rt::make<NetLoader>();
    factory->addItem(MediaFactoryItem::forLoader(VIDEO_ITEM, MediaResource::VIDEO, loader));
    factory->addItem(MediaFactoryItem::forLoader(AUDIO_ITEM, MediaResource::AUDIO, loader));
    return factory;
}

void MediaFactory::addItem(const MediaFactoryItemPtr& item)
{
    if (item)
        m_items.push_back(item);
}

void MediaFactory::replaceItem(const MediaFactoryItemPtr& item)
{
    if (!item)
        return;
    // Only the first entry with the id is replaced, as addItem() lets several share one.
    for (auto& held : m_items)
        if (held->id() == item->id()) {
            held = item;
            return;
        }
    m_items.push_back(item);
}

MediaFactoryItemPtr MediaFactory::getItemById(const QString& id) const
{
    for (const auto& item : m_items)
        if (item->id() == id)
            return item;
    return nullptr;
}

MediaElementPtr MediaFactory::createMediaElement(const MediaResourcePtr& resource) const
{
    if (!resource)
        return nullptr;
    MediaFactoryItemPtr chosen;
    // A resource typed "audio" passes over the video entry and returns from the audio one; an
    // untyped one matches neither and gets the remembered first entry, video.
    for (const auto& item : m_items) {
        if (!item->canHandleResource(resource))
            continue;
        if (item->mediaType() == resource->mediaType())
            return item->createMediaElement(resource);
        if (!chosen)
            chosen = item;
    }
    return chosen ? chosen->createMediaElement(resource) : nullptr;
}

} // namespace tk
