/*
 * Keeps the client record in step with the settings store and the server. The first client() read
 * creates the object, and load() fills it from the store or from this controller's settings.
 * registerClient() sends its contents, and the two reply handlers write the outcome back through
 * storeRegistered(). Settings have to be made before that first read, since a new record takes
 * them over only once.
 */
#include "os/zarn/controller/ClientController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "tk/core/Application.h"

#include <QUuid>

namespace os::zarn::controller {

RT_DEFINE_CLASS(ClientController, "os.zarn.controller::ClientController", b)
{
    b.base<rt::EventDispatcher>()
        .property("classification", &ClientController::classification, &ClientController::setClassification)
        .property("domain", &ClientController::domain, &ClientController::setDomain)
        .property("applicationName", &ClientController::applicationName, &ClientController::setApplicationName)
        .property("version", &ClientController::version, &ClientController::setVersion)
        .property("type", &ClientController::type, &ClientController::setType)
        .property("os", &ClientController::os, &ClientController::setOs)
        .property("application", &ClientController::application, &ClientController::setApplication)
        .property("client", [](const ClientController& c) {
            // The first read makes the record.
            return const_cast<ClientController&>(c).client();
        });
}

namespace {
// Gives null both when there is no store and when loading it fails, so callers have a single case
// to test.
kernel::persistence::IPersistenceManagerPtr loadedSettings()
{
    const auto settings = ui::Surface::persistenceManager();
    return settings && settings->load() ? settings : nullptr;
}
} // namespace

const QString& ClientController::os() const
{
    if (m_os.isEmpty())
        m_os = ui::Surface::os();
    return m_os;
}

const rt::Value& ClientController::application() const
{
    if (m_application.isNullish())
        if (const auto application = ui::Surface::application())
            m_application = rt::toValue(application);
    return m_application;
}

const ClientVOPtr& ClientController::client()
{
    if (!m_client) {
        // The member is set before load(), which fills it in place. A load that finds no settings
        // is therefore not repeated by later reads.
        m_client = rt::make<ClientVO>();
        load();
    }
    return m_client;
}

void ClientController::load()
{
    const auto settings = loadedSettings();
    if (!settings)
        return;
    const rt::Value stored = settings->getProperty(CLIENT_KEY);
    if (stored.isNullish()) {
        m_client->setClientId(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        m_client->setClassification(m_classification);
        m_client->setDomain(m_domain);
        // Goes through os() rather than m_os, which may still be empty until its first read.
        m_client->setOs(os());
        m_client->setCreateTime(rt::toValue(rt::Date::create()));
        m_client->setApplicationName(m_applicationName);
        m_client->setVersion(m_version);
        // Unregistered until the server says otherwise, so that a run that
        // ends before the reply registers at the next start.
        const rt::Value record = m_client->toRecord();
        // toRecord() builds a new object, so this false goes to the store only; registerClient()
        // makes its own record from m_client.
        record.set(QStringLiteral("registered"), rt::Value(false));
        settings->setProperty(CLIENT_KEY, record);
        // Saved before the request goes out, because storeRegistered() can only update a record
        // that is already stored.
        settings->save();
        registerClient();
        return;
    }
    m_client->copyFrom(stored);
    // A missing flag, or one that is not a boolean, does not cause a new request.
    if (const rt::Value registered = stored.get(QStringLiteral("registered"));
        registered.isBoolean() && !registered.toBoolean())
        registerClient();
}

void ClientController::registerClient()
{
    const auto service = rt::make<ui::rpc::Service>(CLIENT_SERVICE);
    // When no operation comes back, nothing listens for a reply and the stored flag stays false.
    if (const auto operation = service->invoke(REGISTER_CLIENT, {m_client->toRecord()}))
        operation->addOperationListener(rt::Listener(this, &ClientController::registeredHandler),
                                        rt::Listener(this, &ClientController::registerFaultHandler));
}

void ClientController::registeredHandler(const rt::EventPtr&)
{
    storeRegistered(true);
}

void ClientController::registerFaultHandler(const rt::EventPtr&)
{
    // The store is updated before the event is raised, so listeners find the outcome already
    // written.
    storeRegistered(false);
    dispatchEvent(rt::make<kernel::event::ActionEvent>(REGISTER_CLIENT_FAULT, rt::toValue(m_client)));
}

void ClientController::storeRegistered(bool registered)
{
    // The record is read from the store again and only its flag changed, so the other stored
    // fields keep their values.
    const auto settings = loadedSettings();
    const rt::Value stored = settings ? settings->getProperty(CLIENT_KEY) : rt::Value::null();
    if (stored.isNullish())
        return;
    stored.set(QStringLiteral("registered"), rt::Value(registered));
    settings->setProperty(CLIENT_KEY, stored);
    settings->save();
}

} // namespace os::zarn::controller
