#pragma once

#include "os/zarn/content/ContentDescription.h"

namespace os::zarn::information {

// An article's summary with its picture already decoded: `url` holds the
// bitmap data (not an address), which the article pages hand to the share
// record. Announced as "propertyChange" like every other field.
class InformationDescriptionVO : public content::ContentDescription {
    RT_OBJECT
public:
    const rt::Value& url() const { return m_url; }
    void setUrl(const rt::Value& url);

private:
    rt::Value m_url = rt::Value::null();
};

} // namespace os::zarn::information
