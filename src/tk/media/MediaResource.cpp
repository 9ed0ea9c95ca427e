/*
 * Gives the common base of playable resources its class record, with the media type writable.
 */
#include "tk/media/MediaResource.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(MediaResource, "tk.media::MediaResource", b)
{
    b.property("mediaType", &MediaResource::mediaType, &MediaResource::setMediaType);
}

MediaResource::MediaResource() = default;
MediaResource::~MediaResource() = default;

} // namespace tk
