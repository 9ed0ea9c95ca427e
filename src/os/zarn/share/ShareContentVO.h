/*
 * Holds the content of one share as plain values, with nothing fetched or checked when a field is
 * set.
 */
#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace os::zarn::share {

// What the share sheet shares: its kind, title, text, the page and picture
// addresses, and a picture already loaded.
class ShareContentVO : public rt::Object {
    RT_OBJECT
public:
    // The setters only assign. The class is a plain rt::Object and raises no change event, so fill
    // it before handing it to code that reads it.
    const rt::Value& shareType() const { return m_shareType; }
    void setShareType(const rt::Value& shareType) { m_shareType = shareType; }
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    const QString& content() const { return m_content; }
    void setContent(const QString& content) { m_content = content; }
    const QString& pageURL() const { return m_pageURL; }
    void setPageURL(const QString& pageURL) { m_pageURL = pageURL; }
    const QString& imageURL() const { return m_imageURL; }
    void setImageURL(const QString& imageURL) { m_imageURL = imageURL; }
    const rt::Value& bitmap() const { return m_bitmap; }
    void setBitmap(const rt::Value& bitmap) { m_bitmap = bitmap; }

private:
    // Kind and picture start as null and the texts as empty strings, so a reader can tell which
    // fields were left unset.
    rt::Value m_shareType = rt::Value::null();
    QString m_title;
    QString m_content;
    QString m_pageURL;
    QString m_imageURL;
    rt::Value m_bitmap = rt::Value::null();
};

} // namespace os::zarn::share
