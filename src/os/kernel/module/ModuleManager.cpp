/*
 * Turns a module id into one object, delivered through an action. loadObject chooses by platform
 * between a descriptor that lists several modules and a single module file; both paths look in a
 * cache first, then record a Request, attach listeners and start the load. The listeners hold the
 * request only weakly, so m_requests must own it until a ready or error handler calls finish. The
 * ready handlers fill the cache before they answer through handBack, while load errors go straight
 * to the action as faults.
 */
#include "os/kernel/module/ModuleManager.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/module/ModuleAddress.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "os/kernel/util/StringUtils.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/modules/ModuleEvent.h"
#include "rt/modules/ModuleFileLoader.h"
#include "rt/modules/ModuleRegistry.h"

namespace os::kernel::module {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ModuleManager"));
    return l;
}

// The id as an address with the suffix, unless it already ends with it
// (case-sensitively).
QString addressOf(const QString& id, const QString& suffix)
{
    // The finished address is also the cache key, so two ids that lead to the same address share
    // one entry. With the suffix ".xml", an address ending in "shop" becomes "shop.xml", one
    // ending in "shop.xml" stays as it is, and "shop.XML" becomes "shop.XML.xml".
    const QString address = ModuleAddress::withServer(id);
    return util::StringUtils::endsWith(address, suffix) ? address : address + suffix;
}

// Supplies the fault text for the action. An event that is no ModuleEvent carries no error text,
// so its type stands in.
QString errorTextOf(const rt::EventPtr& event)
{
    const auto error = std::dynamic_pointer_cast<rt::ModuleEvent>(event);
    return error ? error->errorText() : event->type();
}

QString textOf(const rt::Value& value)
{
    return value.isUndefined() ? QStringLiteral("null") : value.toString();
}
} // namespace

// One load under way. Listeners are bound to it, so they go with it.
struct ModuleManager::Request : rt::Object {
    action::IActionPtr action;
    QString type;
    QString address;
    // loadModules fills the list and loadModule fills the record. The other one stays null, so a
    // handler may read only the one of its own path.
    ModulesPtr list;
    rt::IModuleInfoPtr record;
};

RT_DEFINE_CLASS(ModuleManager, "os.kernel.module::ModuleManager", b)
{
    using rt::argumentOr;
    b.base<rt::EventDispatcher>()
        .noFactory()
        // The url is the text of whatever was passed ("undefined" when nothing was).
        .method("loadObject",
                [](ModuleManager& m, const rt::ValueList& a) {
                    return rt::toValue(m.loadObject(argumentOr(a, 0).toString(), rt::textArgument(a, 1),
                                                    argumentOr(a, 2), argumentOr(a, 3), argumentOr(a, 4),
                                                    argumentOr(a, 5)));
                })
        .method("getModules",
                [](ModuleManager& m, const rt::ValueList& a) {
                    return rt::Value(m.getModules(argumentOr(a, 0).toString()));
                })
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(ModuleManager::getInstance()); });
}

ModuleManager::ModuleManager() = default;
ModuleManager::~ModuleManager() = default;

std::shared_ptr<ModuleManager> ModuleManager::getInstance()
{
    static std::shared_ptr<ModuleManager> instance;
    if (!instance) {
        instance = rt::make<ModuleManager>();
        // The callback empties the static pointer, so a later getInstance makes a new manager with
        // empty caches and registers the callback again.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

action::IActionPtr ModuleManager::newAction()
{
    return rt::make<action::Action>();
}

action::IActionPtr ModuleManager::loadObject(const QString& id, const QString& type, const rt::Value& applicationDomain,
                                             const rt::Value& securityDomain, const rt::Value& bytes,
                                             const rt::Value& moduleFactory)
{
    // A null controller counts as neither mobile nor desktop and takes the single-file path.
    const core::IApplicationServicesPtr controller = ModuleAddress::applicationController();
    if (controller && (controller->isMobile() || controller->isDesktop()))
        return loadModules(id, type, applicationDomain, securityDomain, bytes, moduleFactory);
    return loadModule(id, type, applicationDomain, securityDomain, bytes, moduleFactory);
}

ModulesPtr ModuleManager::createModules(const QString& url)
{
    return rt::make<Modules>(url);
}

rt::IModuleInfoPtr ModuleManager::getModule(const QString& url, const QString& moduleId)
{
    return rt::ModuleRegistry::getModule(url, moduleId);
}

ModuleManager::RequestPtr ModuleManager::track(const action::IActionPtr& action, const QString& type,
                                               const QString& address)
{
    auto request = rt::make<Request>();
    request->action = action;
    request->type = type;
    request->address = address;
    // This list is the lasting owner of the request, since the listeners see it only through a
    // weak pointer. Without it the request would die when the loading method returns, and the
    // action would get no answer.
    m_requests.append(request);
    return request;
}

void ModuleManager::finish(const RequestPtr& request)
{
    // Gives up the manager's ownership. A handler may still use the request after this call,
    // because the listener made in bind holds a strong pointer to it until the handler returns.
    m_requests.removeOne(request);
}

rt::Listener ModuleManager::bind(const RequestPtr& request, Handler handler)
{
    // The request owns the list or record, which in turn holds this listener. A strong pointer to
    // the request here would close that circle and keep them all alive.
    const std::weak_ptr<ModuleManager> manager = self<ModuleManager>();
    const std::weak_ptr<Request> weakRequest = request;
    return rt::Listener::bound(request.get(), [manager, weakRequest, handler](const rt::EventPtr& event) {
        // Both are locked for the length of the call, so neither can be destroyed while the
        // handler runs, even when the handler itself releases the request.
        const auto m = manager.lock();
        const auto r = weakRequest.lock();
        if (m && r)
            ((*m).*handler)(r, event);
    });
}

void ModuleManager::listenForDebug(const RequestPtr& request, rt::IEventDispatcher& source)
{
    source.addEventListener(
        events::DebugEvent::DEBUG_MESSAGE, rt::Listener::bound(request.get(), [](const rt::EventPtr& event) {
            if (const auto debug = std::dynamic_pointer_cast<events::DebugEvent>(event))
                logger().debug(QStringLiteral("Module debug: {0}, {1}"), debug->sourceFile(), debug->message());
        }));
}

action::IActionPtr ModuleManager::loadModules(const QString& id, const QString& type,
                                              const rt::Value& applicationDomain, const rt::Value& securityDomain,
                                              const rt::Value& bytes, const rt::Value& moduleFactory)
{
    const QString address = addressOf(id, QStringLiteral(".xml"));
    const action::IActionPtr action = newAction();
    if (m_modules.contains(address)) {
        // A cached list brings no object with it, so only the type can yield a result here; an
        // empty type ends in a fault.
        handBack(action, type, nullptr);
        return action;
    }
    // Only ready lists are cached, so a second call for the same address during a load gets a list
    // and a request of its own.
    const ModulesPtr list = createModules(address);
    const RequestPtr request = track(action, type, address);
    request->list = list;
    list->addEventListener(rt::ModuleEvent::READY, bind(request, &ModuleManager::onModulesReady));
    list->addEventListener(rt::ModuleEvent::ERROR, bind(request, &ModuleManager::onModulesError));
    listenForDebug(request, *list);
    list->load(applicationDomain, securityDomain, bytes, moduleFactory);
    return action;
}

void ModuleManager::onModulesReady(const RequestPtr& request, const rt::EventPtr& event)
{
    const auto ready = std::dynamic_pointer_cast<rt::ModuleEvent>(event);
    logger().debug(QStringLiteral("Modules ready: moduleReadyHandler {0} {1}"), event->toString(),
                   request->list->url());
    // The list named by the event is preferred. The request's own list is used when the event is
    // no ModuleEvent or its module is no Modules.
    const auto list = ready ? std::dynamic_pointer_cast<Modules>(ready->module()) : nullptr;
    // Stored before the answer goes out, so a listener on the action can already find the list
    // through getModules.
    m_modules.insert(request->address, list ? list : request->list);
    finish(request);
    handBack(request->action, request->type, nullptr);
}

void ModuleManager::onModulesError(const RequestPtr& request, const rt::EventPtr& event)
{
    const QString text = errorTextOf(event);
    logger().debug(QStringLiteral("Module error: moduleErrorHandler {0}, {1}"), event->toString(), text);
    // A module of the list that fails is skipped; a descriptor that cannot
    // be had leaves nothing to wait for.
    if (request->list->loaded())
        return;
    // Only a failed descriptor gets here. Modules sets its loaded flag before it starts the
    // modules, so the error of a single module has returned above and the request stays tracked
    // until the ready event.
    finish(request);
    request->action->dispatchFault(rt::Value(text));
}

action::IActionPtr ModuleManager::loadModule(const QString& id, const QString& type, const rt::Value& applicationDomain,
                                             const rt::Value& securityDomain, const rt::Value& bytes,
                                             const rt::Value& moduleFactory)
{
    const QString address = addressOf(id, rt::ModuleFileLoader::FILE_EXTENSION);
    logger().debug(QStringLiteral("ModuleManager.loadModule: id = {0}, type = {1}, moduleFactory = {2}"), address, type,
                   textOf(moduleFactory));
    const action::IActionPtr action = newAction();
    if (const auto cached = m_objects.constFind(address); cached != m_objects.constEnd()) {
        logger().debug(QStringLiteral("ModuleManager.loadModule: found in cache: {0}, object = {1}"), address,
                       (*cached)->toString());
        // With an empty type, callers share this one object; a type known to the registry still
        // gives a new instance for each call.
        handBack(action, type, *cached);
        return action;
    }
    const rt::IModuleInfoPtr record = getModule(address, id);
    m_lastModule = record;
    const RequestPtr request = track(action, type, address);
    request->record = record;
    record->addEventListener(rt::ModuleEvent::READY, bind(request, &ModuleManager::onModuleReady));
    record->addEventListener(rt::ModuleEvent::ERROR, bind(request, &ModuleManager::onModuleError));
    // Bound to the manager and not to the request, because an unload can come long after the
    // request has been finished and released.
    record->addEventListener(rt::ModuleEvent::UNLOAD, rt::Listener(this, &ModuleManager::onModuleUnload));
    listenForDebug(request, *record);
    record->load(applicationDomain, securityDomain, bytes, moduleFactory);
    return action;
}

void ModuleManager::onModuleReady(const RequestPtr& request, const rt::EventPtr& event)
{
    const rt::ModuleFactoryPtr factory = request->record->factory();
    rt::ObjectPtr object;
    // A missing factory and a factory that throws both leave the object null. That is not yet a
    // fault, since handBack may still make an instance of the type.
    try {
        object = factory ? factory->create() : nullptr;
    } catch (const rt::Error& error) {
        logger().debug(QStringLiteral("ModuleManager.loadModule: {0}"), error.toString());
    }
    logger().debug(QStringLiteral("ModuleManager.loadModule: Module ready: moduleReadyHandler {0} {1} {2}"),
                   event->toString(), request->address, object ? object->toString() : QStringLiteral("null"));
    // A null must not enter the cache: loadModule calls toString on a cached object without
    // testing it. Leaving it out also means that the next call loads the file again.
    if (object)
        m_objects.insert(request->address, object);
    finish(request);
    handBack(request->action, request->type, object);
}

void ModuleManager::onModuleError(const RequestPtr& request, const rt::EventPtr& event)
{
    const QString text = errorTextOf(event);
    logger().debug(QStringLiteral("Module error: moduleErrorHandler {0}, {1}"), event->toString(), text);
    // A single file leaves nothing else to wait for, so an error ends the request at once, unlike
    // in onModulesError.
    finish(request);
    request->action->dispatchFault(rt::Value(text));
}

void ModuleManager::onModuleUnload(const rt::EventPtr& event)
{
    const auto unload = std::dynamic_pointer_cast<rt::ModuleEvent>(event);
    logger().debug(QStringLiteral("ModuleManager.loadModule: Module unload: {0}"), event->toString());
    // Forgets the object, so the next loadModule call goes back to the file. The entry is found
    // only when the module's url equals the address it was stored under.
    if (unload && unload->module())
        m_objects.remove(unload->module()->url());
}

// An empty type, or one the registry does not know, leaves the given object as the answer; a known
// type replaces it with a new instance. After loadModules the given object is null, so there an
// unknown type ends in the fault below.
void ModuleManager::handBack(const action::IActionPtr& action, const QString& type, const rt::ObjectPtr& object)
{
    rt::ObjectPtr answer = object;
    if (!type.isEmpty()) {
        QString name = type;
        // A type may be written as a path: "shop/cart/Main" is looked up as "shop.cart.Main".
        name.replace(u'/', u'.');
        if (const rt::Class* cls = rt::ClassRegistry::instance().find(name)) {
            try {
                answer = cls->newInstance();
            } catch (const rt::Error& error) {
                logger().debug(QStringLiteral("ModuleManager: {0}"), error.toString());
                // A constructor that throws must end in a fault. Keeping the given object would
                // hand the caller something that may be of another type.
                answer.reset();
            }
        }
    }
    if (answer)
        action->dispatchResult(rt::Value(answer));
    else
        action->dispatchFault(rt::Value(QStringLiteral("No object of type \"%1\" can be made.").arg(type)));
}

} // namespace os::kernel::module
