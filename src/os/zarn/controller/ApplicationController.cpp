/*
 * Runs the one-time start-up work of the application modules and works out the signed-in user's
 * menu. The constructor subscribes to model completion and to sign-in changes. The first
 * completion configures the client controller, reads the client record and may start the audit,
 * while a sign-in change only drops the cached menu. The next read of `navigations` fetches the
 * menu again and filters it by the user's permissions. Settings have to be in place before the
 * first completion, as later completions are ignored.
 */
#include "os/zarn/controller/ApplicationController.h"

#include "os/kernel/lang/IHierarchicalObject.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/core/Application.h"

namespace os::zarn::controller {

// The menu getter casts away const because a read may build and cache the list.
RT_DEFINE_CLASS(ApplicationController, "os.zarn.controller::ApplicationController", b)
{
    b.base<rt::EventDispatcher>()
        .property("checkVersion", &ApplicationController::checkVersion, &ApplicationController::setCheckVersion)
        .property("useAudit", &ApplicationController::useAudit, &ApplicationController::setUseAudit)
        .property("userId", &ApplicationController::userId, &ApplicationController::setUserId)
        .property("classification", &ApplicationController::classification, &ApplicationController::setClassification)
        .property("domain", &ApplicationController::domain, &ApplicationController::setDomain)
        .property("version", &ApplicationController::version, &ApplicationController::setVersion)
        .property("applicationName", &ApplicationController::applicationName,
                  &ApplicationController::setApplicationName)
        .property("type", &ApplicationController::type, &ApplicationController::setType)
        .property("os", &ApplicationController::os, &ApplicationController::setOs)
        .property("application", &ApplicationController::application, &ApplicationController::setApplication)
        .property("userController", &ApplicationController::userController)
        .property("auditManager", &ApplicationController::auditManager, &ApplicationController::setAuditManager)
        .property("client", &ApplicationController::client)
        .property("navigations",
                  [](const ApplicationController& c) { return const_cast<ApplicationController&>(c).navigations(); });
}

namespace {
const QString APPLICATION_MODEL_COMPLETE = QStringLiteral("applicationModelComplete");

// The setting when set, else the fallback.
QString orElse(const QString& own, const QString& fallback)
{
    return own.isEmpty() ? fallback : own;
}

using NavigationPtr = std::shared_ptr<ui::navigation::Navigation>;

// A new entry read from a copy of the entry's element, children included,
// so that filtering it leaves the metamodel's entry as it was.
NavigationPtr copyOf(const rt::Value& entry)
{
    const auto navigation = entry.as<ui::navigation::Navigation>();
    const rt::XmlPtr xml = navigation ? navigation->getXML() : nullptr;
    // An entry that is no Navigation, or has no element, gives null, and filterMenu leaves it out.
    if (!xml)
        return nullptr;
    auto copy = rt::make<ui::navigation::Navigation>();
    copy->setXML(xml->copy());
    return copy;
}

// The index of the first permission naming the object, or -1.
int permissionFor(const rt::ArrayPtr& allowed, const QString& object)
{
    for (qsizetype i = 0; i < allowed->length(); ++i)
        if (const auto permission = allowed->at(i).as<ui::security::Permission>();
            permission && permission->object() == object)
            return static_cast<int>(i);
    return -1;
}
} // namespace

ApplicationController::ApplicationController()
    : m_userController(rt::make<UserController>()), m_clientController(rt::make<ClientController>())
{
    const rt::Listener complete(this, &ApplicationController::applicationModelCompleteHandler);
    if (const auto application = ui::Surface::application())
        application->addEventListener(APPLICATION_MODEL_COMPLETE, complete);
    else if (const auto controller = ui::Surface::applicationController())
        controller->addEventListener(APPLICATION_MODEL_COMPLETE, complete);
    const auto security = ui::security::SecurityManager::getInstance();
    const rt::Listener signInChange(this, &ApplicationController::signInChangeHandler);
    security->addEventListener(ui::security::SecurityManager::LOGIN, signInChange);
    security->addEventListener(ui::security::SecurityManager::LOGOUT, signInChange);
}

std::shared_ptr<ApplicationController> ApplicationController::getInstance()
{
    static std::shared_ptr<ApplicationController> instance;
    if (!instance) {
        instance = rt::make<ApplicationController>();
        // The callback drops the static reference, so a call to getInstance after it has run makes
        // a new controller.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

// The flag is read only by the first model completion; a later change is announced but starts no
// check.
void ApplicationController::setCheckVersion(bool checkVersion)
{
    rt::PropertyNotifier::propertyChange(*this, m_checkVersion, checkVersion, QStringLiteral("checkVersion"));
}

void ApplicationController::setUseAudit(bool useAudit)
{
    rt::PropertyNotifier::propertyChange(*this, m_useAudit, useAudit, QStringLiteral("useAudit"));
}

void ApplicationController::setUserId(const rt::Value& userId)
{
    rt::PropertyNotifier::propertyChange(*this, m_userId, userId, QStringLiteral("userId"));
}

// --- Start

void ApplicationController::applicationModelCompleteHandler(const rt::EventPtr&)
{
    // The flag is raised before the work starts, so a completion that arrives during the work
    // returns here too.
    if (std::exchange(m_modelCompleted, true))
        return;
    const auto app = ui::Surface::applicationController();
    if (m_checkVersion && app) {
        m_updater = rt::make<ApplicationUpdater>();
        m_updater->checkForUpdate(app->version());
    }
    // Must come before client(): its first read may store and send a new record, which takes these
    // settings as they are then.
    configureClientController();
    const ClientVOPtr& record = client();
    if (m_useAudit) {
        auto audit = rt::make<audit::AuditController>();
        audit->init(rt::toValue(record));
        audit->setUserId(m_userId);
        m_auditManager = audit;
    }
}

void ApplicationController::configureClientController()
{
    // Without an application controller an unset setting becomes a null text. For example, an
    // empty m_domain with app->domain() "a" gives "a", while "b" set here stays "b".
    const auto app = ui::Surface::applicationController();
    m_clientController->setApplicationName(orElse(m_applicationName, app ? app->name() : QString()));
    m_clientController->setClassification(orElse(m_classification, app ? app->classification() : QString()));
    m_clientController->setDomain(orElse(m_domain, app ? app->domain() : QString()));
    m_clientController->setVersion(orElse(m_version, app ? app->version() : QString()));
}

// --- The menu

void ApplicationController::signInChangeHandler(const rt::EventPtr&)
{
    m_navigations.reset();
}

rt::ArrayPtr ApplicationController::navigations()
{
    if (!m_navigations) {
        const auto app = ui::Surface::applicationController();
        const rt::ArrayPtr menu = app ? app->getNavigations(toValue(), MENU) : nullptr;
        // A null menu is replaced by an empty array that filterMenu can walk; the empty result is
        // cached like any other until the next sign-in or sign-out.
        m_navigations = filterMenu(menu ? menu : rt::Array::create());
    }
    return m_navigations;
}

rt::ArrayPtr ApplicationController::filterMenu(const rt::ArrayPtr& menu)
{
    const auto app = ui::Surface::applicationController();
    // With no application controller or no principal the user does not count as admin, so the
    // permission filter applies.
    const rt::Value principal = app ? app->principal() : rt::Value::null();
    const bool admin = !principal.isNullish() && principal.get(QStringLiteral("type")).toString() == ADMIN;
    const auto filtered = rt::Array::create();
    if (admin) {
        // The array is new but its entries are the menu's own, not copies, so a change to one
        // would reach the menu.
        for (const rt::Value& entry : menu->items())
            filtered->push(entry);
        return filtered;
    }
    // The loop below removes entries from this array, so it has to be one that the caller may
    // change.
    const rt::ArrayPtr allowed = m_userController->getPermissions(NAVIGATION_PERMISSION);
    for (const rt::Value& entry : menu->items()) {
        const NavigationPtr copy = copyOf(entry);
        const rt::IListPtr children = copy ? copy->children() : nullptr;
        if (!children)
            continue;
        // The index moves on only past a kept child, because a removal shifts the next one into
        // its place. With children a, b, c and permissions a, c: a is kept at 0, b is removed at
        // 1, c then stands at 1 and is kept, and the loop ends at 2.
        for (int i = 0; i < children->length();) {
            const auto child = children->getItemAt(i).as<ui::navigation::Navigation>();
            const int admitted = child ? permissionFor(allowed, child->name()) : -1;
            if (admitted < 0) {
                children->removeItemAt(i);
                continue;
            }
            // A permission is used up for the whole menu: a name that occurs under two top-level
            // entries needs two permissions, and with just one the earlier child gets it.
            allowed->removeAt(admitted);
            ++i;
        }
        if (children->length() > 0)
            filtered->push(rt::toValue(copy));
    }
    return filtered;
}

} // namespace os::zarn::controller
