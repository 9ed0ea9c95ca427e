#include "os/zarn/controller/ApplicationController.h"

#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/update/ApplicationUpdater.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/core/Application.h"

#include <QUuid>

namespace os::zarn::controller {

RT_DEFINE_CLASS(ApplicationController, "os.zarn.controller::ApplicationController", b)
{
    b.base<rt::EventDispatcher>()
        .property("checkVersion", &ApplicationController::checkVersion, &ApplicationController::setCheckVersion)
        .property("useAudit", &ApplicationController::useAudit, &ApplicationController::setUseAudit)
        .property("classification", &ApplicationController::classification, &ApplicationController::setClassification)
        .property("domain", &ApplicationController::domain, &ApplicationController::setDomain)
        .property("version", &ApplicationController::version, &ApplicationController::setVersion)
        .property("auditManager", &ApplicationController::auditManager, &ApplicationController::setAuditManager)
        .property("client", &ApplicationController::client);
}

namespace {
const QString APPLICATION_MODEL_COMPLETE = QStringLiteral("applicationModelComplete");

// The setting when set, else the fallback.
QString orElse(const QString& own, const QString& fallback)
{
    return own.isEmpty() ? fallback : own;
}
} // namespace

ApplicationController::ApplicationController()
{
    const rt::Listener complete(this, &ApplicationController::applicationModelCompleteHandler);
    if (const auto application = ui::Surface::application())
        application->addEventListener(APPLICATION_MODEL_COMPLETE, complete);
    else if (const auto controller = ui::Surface::applicationController())
        controller->addEventListener(APPLICATION_MODEL_COMPLETE, complete);
}

std::shared_ptr<ApplicationController> ApplicationController::getInstance()
{
    static std::shared_ptr<ApplicationController> instance;
    if (!instance) {
        instance = rt::make<ApplicationController>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void ApplicationController::setCheckVersion(bool checkVersion)
{
    rt::PropertyNotifier::propertyChange(*this, m_checkVersion, checkVersion, QStringLiteral("checkVersion"));
}

void ApplicationController::setUseAudit(bool useAudit)
{
    rt::PropertyNotifier::propertyChange(*this, m_useAudit, useAudit, QStringLiteral("useAudit"));
}

void ApplicationController::applicationModelCompleteHandler(const rt::EventPtr&)
{
    if (std::exchange(m_modelCompleted, true))
        return;
    const auto app = ui::Surface::applicationController();
    if (m_checkVersion && app)
        rt::make<ui::update::ApplicationUpdater>()->checkForUpdate(app->version());
    m_client = loadClient();
    if (!m_client.isNullish() && m_useAudit) {
        auto audit = rt::make<audit::AuditController>();
        audit->init(m_client);
        m_auditManager = audit;
    }
}

rt::Value ApplicationController::loadClient()
{
    const auto settings = ui::Surface::persistenceManager();
    if (!settings)
        return rt::Value::null();
    rt::Value client = settings->getProperty(CLIENT_KEY);
    if (client.isNullish()) {
        const auto app = ui::Surface::applicationController();
        client = rt::Value(rt::PlainObject::create({
            {QStringLiteral("clientId"), rt::Value(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())},
            {QStringLiteral("classification"),
             rt::Value(orElse(m_classification, app ? app->classification() : QString()))},
            {QStringLiteral("domain"), rt::Value(orElse(m_domain, app ? app->domain() : QString()))},
            {QStringLiteral("os"), rt::Value(ui::Surface::os())},
            {QStringLiteral("applicationName"), rt::Value(app ? app->name() : QString())},
            {QStringLiteral("version"), rt::Value(orElse(m_version, app ? app->version() : QString()))},
            {QStringLiteral("registered"), rt::Value(false)},
        }));
        settings->setProperty(CLIENT_KEY, client);
        settings->save();
    }
    if (!client.get(QStringLiteral("registered")).toBoolean())
        registerClient(client);
    return client;
}

void ApplicationController::registerClient(const rt::Value& client)
{
    const auto service = rt::make<ui::rpc::Service>(CLIENT_SERVICE);
    if (const auto operation = service->invoke(REGISTER_CLIENT, {client}))
        operation->addOperationListener(rt::Listener(this, &ApplicationController::registerResultHandler),
                                        rt::Listener(this, &ApplicationController::registerFaultHandler));
}

void ApplicationController::registerResultHandler(const rt::EventPtr&)
{
    storeRegistered(true);
}

void ApplicationController::registerFaultHandler(const rt::EventPtr&)
{
    storeRegistered(false);
}

void ApplicationController::storeRegistered(bool registered)
{
    const auto settings = ui::Surface::persistenceManager();
    const rt::Value client = settings ? settings->getProperty(CLIENT_KEY) : rt::Value::null();
    if (client.isNullish())
        return;
    client.set(QStringLiteral("registered"), rt::Value(registered));
    settings->setProperty(CLIENT_KEY, client);
    settings->save();
}

} // namespace os::zarn::controller
