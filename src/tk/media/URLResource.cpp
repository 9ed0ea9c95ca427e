/*
 * Registers the address and the MIME type as readable and writable properties; both are plain
 * stored strings, and setting them notifies nobody.
 */
#include "tk/media/URLResource.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(URLResource, "tk.media::URLResource", b)
{
    b.base<MediaResource>()
        .property("url", &URLResource::url, &URLResource::setUrl)
        .property("mimeType", &URLResource::mimeType, &URLResource::setMimeType);
}

URLResource::URLResource(QString url) : m_url(std::move(url)) {}
URLResource::~URLResource() = default;

} // namespace tk
