#pragma once

#include "os/zarn/controller/ClientVO.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::controller {

// Makes or loads the installation's client record and registers it with the
// server. The first read of `client` makes the record: from the one stored
// under "client" (its identity kept, so `clientId`, `createTime` and the
// version of the first run never change), else a new one with a fresh id and
// this controller's settings, stored at once. A new record, and a stored one
// whose `registered` is exactly false, are sent by "registerClient" on
// "clientServiceRO". The stored record says `registered` false until the
// server's reply makes it true: one never answered (the app quit first) is
// sent again at the next start; a fault makes it false and raises
// "registerClientFault" (an ActionEvent with the record). The sent record
// always says true.
//
// Without a usable settings store the record stays empty (no id) and
// nothing is sent.
//
// Lifetime: owned by the application modules' controller; a registration
// under way holds its operation, which hears the reply through member
// listeners (held weakly).
class ClientController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString CLIENT_KEY = QStringLiteral("client");
    static inline const QString CLIENT_SERVICE = QStringLiteral("clientServiceRO");
    static inline const QString REGISTER_CLIENT = QStringLiteral("registerClient");
    static inline const QString REGISTER_CLIENT_FAULT = QStringLiteral("registerClientFault");

    const QString& classification() const { return m_classification; }
    void setClassification(const QString& classification) { m_classification = classification; }
    const QString& domain() const { return m_domain; }
    void setDomain(const QString& domain) { m_domain = domain; }
    const QString& applicationName() const { return m_applicationName; }
    void setApplicationName(const QString& applicationName) { m_applicationName = applicationName; }
    const QString& version() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }
    const QString& type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    // The running system's word until one is set; held once read.
    const QString& os() const;
    void setOs(const QString& os) { m_os = os; }
    // The running application until one is set; held once read.
    const rt::Value& application() const;
    void setApplication(const rt::Value& application) { m_application = application; }

    // Made (and registered when needed) on the first read.
    const ClientVOPtr& client();

private:
    void load();
    void registerClient();
    void registeredHandler(const rt::EventPtr& event);
    void registerFaultHandler(const rt::EventPtr& event);
    void storeRegistered(bool registered);

    QString m_classification;
    QString m_domain;
    QString m_applicationName;
    QString m_version;
    QString m_type;
    mutable QString m_os;
    mutable rt::Value m_application = rt::Value::null();
    ClientVOPtr m_client;
};

using ClientControllerPtr = std::shared_ptr<ClientController>;

} // namespace os::zarn::controller
