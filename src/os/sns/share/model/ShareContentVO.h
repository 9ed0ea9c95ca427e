#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace os::sns::share::model {

// What a page shares: its kind (`shareType`: "webPage", "text" or "image"),
// title, text, the addresses of its page, its site and its picture, and the
// picture as the page already shows it (`bitmapData`, carried only). A
// plain record; nothing is announced.
class ShareContentVO : public rt::Object {
    RT_OBJECT
public:
    static inline const QString WEB_PAGE = QStringLiteral("webPage");
    static inline const QString TEXT = QStringLiteral("text");
    static inline const QString IMAGE = QStringLiteral("image");

    const QString& shareType() const { return m_shareType; }
    void setShareType(const QString& shareType) { m_shareType = shareType; }
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    const QString& content() const { return m_content; }
    void setContent(const QString& content) { m_content = content; }
    const QString& pageURL() const { return m_pageURL; }
    void setPageURL(const QString& pageURL) { m_pageURL = pageURL; }
    const QString& siteURL() const { return m_siteURL; }
    void setSiteURL(const QString& siteURL) { m_siteURL = siteURL; }
    const QString& imageURL() const { return m_imageURL; }
    void setImageURL(const QString& imageURL) { m_imageURL = imageURL; }
    const rt::Value& bitmapData() const { return m_bitmapData; }
    void setBitmapData(const rt::Value& bitmapData) { m_bitmapData = bitmapData; }

private:
    QString m_shareType = WEB_PAGE;
    QString m_title;
    QString m_content;
    QString m_pageURL;
    QString m_siteURL;
    QString m_imageURL;
    rt::Value m_bitmapData = rt::Value::null();
};

} // namespace os::sns::share::model
