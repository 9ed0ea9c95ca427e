#pragma once

#include "tk/media/MediaFactoryItem.h"

#include <vector>

namespace tk {

// Makes media elements from resources through its entries. Of the entries
// that accept a resource, the first whose media type is the resource's
// wins, else the first of them. The standard factory has a "video" and an
// "audio" entry (in that order: media of no type is video) on one standard
// NetLoader; a player replaces them with
// entries of its own (replaceItem keeps the entry's place).
class MediaFactory : public rt::Object {
    RT_OBJECT
public:
    static inline const QString AUDIO_ITEM = QStringLiteral("audio");
    static inline const QString VIDEO_ITEM = QStringLiteral("video");

    MediaFactory();
    ~MediaFactory() override;

    static std::shared_ptr<MediaFactory> standard();

    void addItem(const MediaFactoryItemPtr& item);
    // Puts `item` where the entry of its id stands, or adds it.
    void replaceItem(const MediaFactoryItemPtr& item);
    MediaFactoryItemPtr getItemById(const QString& id) const;
    int numItems() const { return static_cast<int>(m_items.size()); }

    // None when no entry accepts the resource.
    MediaElementPtr createMediaElement(const MediaResourcePtr& resource) const;

private:
    std::vector<MediaFactoryItemPtr> m_items;
};

using MediaFactoryPtr = std::shared_ptr<MediaFactory>;

} // namespace tk
