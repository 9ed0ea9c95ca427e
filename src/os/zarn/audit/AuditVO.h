#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::audit {

// One usage record. It waits in the settings under "audits" and travels to
// "saveAudits" as a plain record of its fields in this order: `clientId`,
// `userId`, `action`, `uri`, `context`, `endTime`, `during`, `sendState`,
// `domain`, `classification`, `type`, `id`, `startTime`, `version` (no class
// mapping: a record stored by an earlier run comes back as a plain record
// with the same fields). A new record has a fresh `id`, `startTime` now,
// `during` 0, `sendState` "0" and the running version; the path fields
// (`uri`, `context`, `endTime`, `type`) stay null on other kinds.
//
// Fields are bindable ("propertyChange").
class AuditVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    AuditVO();

    const rt::Value& clientId() const { return m_clientId; }
    void setClientId(const rt::Value& value) { change(m_clientId, value, "clientId"); }
    const rt::Value& userId() const { return m_userId; }
    void setUserId(const rt::Value& value) { change(m_userId, value, "userId"); }
    const rt::Value& action() const { return m_action; }
    void setAction(const rt::Value& value) { change(m_action, value, "action"); }
    const rt::Value& uri() const { return m_uri; }
    void setUri(const rt::Value& value) { change(m_uri, value, "uri"); }
    const rt::Value& context() const { return m_context; }
    void setContext(const rt::Value& value) { change(m_context, value, "context"); }
    const rt::Value& endTime() const { return m_endTime; }
    void setEndTime(const rt::Value& value) { change(m_endTime, value, "endTime"); }
    double during() const { return m_during; }
    void setDuring(double value);
    const rt::Value& sendState() const { return m_sendState; }
    void setSendState(const rt::Value& value) { change(m_sendState, value, "sendState"); }
    const rt::Value& domain() const { return m_domain; }
    void setDomain(const rt::Value& value) { change(m_domain, value, "domain"); }
    const rt::Value& classification() const { return m_classification; }
    void setClassification(const rt::Value& value) { change(m_classification, value, "classification"); }
    const rt::Value& type() const { return m_type; }
    void setType(const rt::Value& value) { change(m_type, value, "type"); }
    const rt::Value& id() const { return m_id; }
    void setId(const rt::Value& value) { change(m_id, value, "id"); }
    const rt::Value& startTime() const { return m_startTime; }
    void setStartTime(const rt::Value& value) { change(m_startTime, value, "startTime"); }
    const rt::Value& version() const { return m_version; }
    void setVersion(const rt::Value& value) { change(m_version, value, "version"); }

    // The plain record of the fields, in their order.
    rt::Value toRecord() const;

private:
    void change(rt::Value& field, const rt::Value& value, const char* name);

    rt::Value m_clientId = rt::Value::null();
    rt::Value m_userId = rt::Value::null();
    rt::Value m_action = rt::Value::null();
    rt::Value m_uri = rt::Value::null();
    rt::Value m_context = rt::Value::null();
    rt::Value m_endTime = rt::Value::null();
    double m_during = 0;
    rt::Value m_sendState;
    rt::Value m_domain = rt::Value::null();
    rt::Value m_classification = rt::Value::null();
    rt::Value m_type = rt::Value::null();
    rt::Value m_id;
    rt::Value m_startTime;
    rt::Value m_version;
};

using AuditVOPtr = std::shared_ptr<AuditVO>;

} // namespace os::zarn::audit
