#pragma once

#include "os/zarn/content/IContentDetailModel.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::content {

// The standard detail model; a new item is announced as "propertyChange".
class ContentDetailModel : public rt::EventDispatcher, public virtual IContentDetailModel {
    RT_OBJECT
public:
    rt::Value content() const override { return m_content; }
    void setContent(const rt::Value& content) override;

private:
    rt::Value m_content = rt::Value::null();
};

} // namespace os::zarn::content
