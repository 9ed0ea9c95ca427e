#pragma once

#include "tk/media/MediaResource.h"

namespace tk {

// Media at an address: what a media factory makes an element from. The
// media type ("audio" or "video") picks the factory entry; the MIME type is
// a hint for the engine.
class URLResource : public MediaResource {
    RT_OBJECT
public:
    explicit URLResource(QString url = {});
    ~URLResource() override;

    const QString& url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }
    const QString& mimeType() const { return m_mimeType; }
    void setMimeType(const QString& type) { m_mimeType = type; }

private:
    QString m_url;
    QString m_mimeType;
};

using URLResourcePtr = std::shared_ptr<URLResource>;

} // namespace tk
