#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::audit {

// One screen report, the data of the audit's "viewOpened" event: which
// installation (`clientId`), which screen (`uri`, `context`, `type`,
// `domain`, `classification`), when (`startTime`, now at creation) and who
// (`userId`, the signed-in principal's `name` at creation, else null).
//
// Fields are bindable ("propertyChange").
class ViewDataVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    ViewDataVO();

    const rt::Value& clientId() const { return m_clientId; }
    void setClientId(const rt::Value& value) { change(m_clientId, value, "clientId"); }
    const rt::Value& uri() const { return m_uri; }
    void setUri(const rt::Value& value) { change(m_uri, value, "uri"); }
    const rt::Value& context() const { return m_context; }
    void setContext(const rt::Value& value) { change(m_context, value, "context"); }
    const rt::Value& type() const { return m_type; }
    void setType(const rt::Value& value) { change(m_type, value, "type"); }
    const rt::Value& domain() const { return m_domain; }
    void setDomain(const rt::Value& value) { change(m_domain, value, "domain"); }
    const rt::Value& classification() const { return m_classification; }
    void setClassification(const rt::Value& value) { change(m_classification, value, "classification"); }
    const rt::Value& startTime() const { return m_startTime; }
    void setStartTime(const rt::Value& value) { change(m_startTime, value, "startTime"); }
    const rt::Value& userId() const { return m_userId; }
    void setUserId(const rt::Value& value) { change(m_userId, value, "userId"); }

private:
    void change(rt::Value& field, const rt::Value& value, const char* name);

    rt::Value m_clientId = rt::Value::null();
    rt::Value m_uri = rt::Value::null();
    rt::Value m_context = rt::Value::null();
    rt::Value m_type = rt::Value::null();
    rt::Value m_domain = rt::Value::null();
    rt::Value m_classification = rt::Value::null();
    rt::Value m_startTime;
    rt::Value m_userId = rt::Value::null();
};

using ViewDataVOPtr = std::shared_ptr<ViewDataVO>;

} // namespace os::zarn::audit
