#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::controller {

// The installation's client record. It is kept in the settings under
// "client" and sent to "registerClient" as a plain record of its fields in
// this order: `clientId`, `domain`, `classification`, `type`, `os`,
// `createTime`, `applicationName`, `version`, `registered` (no class
// mapping, so a server or an older stored record need not know the class).
// `registered` defaults to true: only the stored record says false. Texts
// never set (`type`) travel as null.
//
// Fields are bindable ("propertyChange").
class ClientVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    const QString& clientId() const { return m_clientId; }
    void setClientId(const QString& clientId);
    const QString& domain() const { return m_domain; }
    void setDomain(const QString& domain);
    const QString& classification() const { return m_classification; }
    void setClassification(const QString& classification);
    const QString& type() const { return m_type; }
    void setType(const QString& type);
    const QString& os() const { return m_os; }
    void setOs(const QString& os);
    // A Date, or null.
    const rt::Value& createTime() const { return m_createTime; }
    void setCreateTime(const rt::Value& createTime);
    const QString& applicationName() const { return m_applicationName; }
    void setApplicationName(const QString& applicationName);
    const QString& version() const { return m_version; }
    void setVersion(const QString& version);
    bool registered() const { return m_registered; }
    void setRegistered(bool registered);

    // The plain record of the fields, in their order.
    rt::Value toRecord() const;
    // Takes the identity of a stored record: every field but `registered`.
    void copyFrom(const rt::Value& stored);

private:
    QString m_clientId;
    QString m_domain;
    QString m_classification;
    QString m_type;
    QString m_os;
    rt::Value m_createTime = rt::Value::null();
    QString m_applicationName;
    QString m_version;
    bool m_registered = true;
};

using ClientVOPtr = std::shared_ptr<ClientVO>;

} // namespace os::zarn::controller
