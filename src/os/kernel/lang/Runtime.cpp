/*
 * Gives access to the system's managers through one process-wide object. Kernel managers are
 * fetched from their own singletons at each call, while platform managers are made by the
 * context's "managerFactory" and kept in a slot once obtained. The network and module managers
 * choose between the two ways by platform. The object itself may be made by getInstance() or by
 * someone else; either way the constructor records it and refuses a second one.
 */
#include "os/kernel/lang/Runtime.h"

#include "os/kernel/action/ActionManager.h"
#include "os/kernel/command/CommandManager.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/EventManager.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/ObjectManager.h"
#include "os/kernel/lang/TypeManager.h"
#include "os/kernel/module/ModuleManager.h"
#include "os/kernel/net/NetworkManager.h"
#include "os/kernel/net/PeerManager.h"
#include "os/kernel/notification/NotificationManager.h"
#include "os/kernel/persistence/PersistenceManager.h"
#include "os/kernel/system/IProcessManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::lang {

namespace {

// The constructed singleton (whoever made it) and, once getInstance() has
// seen it, the reference that keeps it for the life of the process.
Runtime* s_instance = nullptr;
std::shared_ptr<Runtime> s_kept;

} // namespace

RT_DEFINE_CLASS(Runtime, "os.kernel.lang::Runtime", b)
{
    b.base<InjectAnnotationProcessor>().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(Runtime::getInstance()); });
}

Runtime::Runtime()
{
    // Thrown before anything is recorded, so a failed second construction leaves the first
    // instance in place.
    if (s_instance)
        throw rt::Error(QStringLiteral("Runtime must be singleton instance."));
    s_instance = this;
    rt::Singletons::onCreated([] {
        // Dropping the kept reference may destroy the object, whose destructor clears the pointer
        // too. Clearing it here as well covers an instance that others still hold, so that a new
        // one can be made afterwards.
        s_kept.reset();
        s_instance = nullptr;
    });
}

Runtime::~Runtime()
{
    // An older instance can outlive the reset above and die after a new one has registered; the
    // test keeps it from wiping out the newer pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

// The raw pointer only tells that an instance exists, and s_kept is what keeps it alive. The first
// call makes the instance or adopts the one already there; later calls return the same reference.
std::shared_ptr<Runtime> Runtime::getInstance()
{
    if (!s_instance)
        s_kept = rt::make<Runtime>();
    else if (!s_kept)
        s_kept = s_instance->self<Runtime>(); // made from outside: from now on the process keeps it
    return s_kept;
}

// The factory is looked up in the context at each call and not remembered. A missing or unsuitable
// "managerFactory" object raises a TypeError instead of giving an empty result.
rt::Value Runtime::createManager(const QString& name)
{
    const auto factory = applicationContext()->getObject(QStringLiteral("managerFactory")).as<IFactory>();
    if (!factory)
        throw rt::TypeError(QStringLiteral("The object \"managerFactory\" is not a factory."));
    return factory->create({name});
}

rt::ioc::IApplicationContextPtr Runtime::applicationContext()
{
    // The field is inherited, so a context already put there by the base is used and the default
    // is never asked for.
    if (!m_applicationContext)
        m_applicationContext = ApplicationContext::getInstance();
    return m_applicationContext;
}

std::shared_ptr<IObjectManager> Runtime::objectManager()
{
    return ObjectManager::getInstance();
}

std::shared_ptr<IEventManager> Runtime::eventManager()
{
    return EventManager::getInstance();
}

std::shared_ptr<ITypeManager> Runtime::typeManager()
{
    return TypeManager::getInstance();
}

std::shared_ptr<command::ICommandManager> Runtime::commandManager()
{
    return command::CommandManager::getInstance();
}

std::shared_ptr<action::IActionManager> Runtime::actionManager()
{
    return action::ActionManager::getInstance();
}

std::shared_ptr<persistence::IPersistenceManager> Runtime::persistenceManager()
{
    return persistence::PersistenceManager::getInstance();
}

std::shared_ptr<notification::INotificationManager> Runtime::notificationManager()
{
    return notification::NotificationManager::getInstance();
}

// Only success is remembered: if the factory gives nothing, or something that is no T, the slot
// stays empty and the next call tries again. An error from createManager() passes through and
// leaves the slot as it was. Being defined here, the template can be used only in this source
// file.
template <class T>
std::shared_ptr<T> Runtime::platformManager(std::shared_ptr<T>& slot, const QString& name)
{
    if (!slot)
        slot = createManager(name).template as<T>();
    return slot;
}

// Both branches fill the same slot, so whichever manager is obtained first is returned from then
// on.
std::shared_ptr<net::INetworkManager> Runtime::networkManager()
{
    if (core::Core::isMobile() || core::Core::isDesktop())
        return platformManager(m_networkManager, QStringLiteral("networkManager"));
    if (!m_networkManager)
        m_networkManager = net::NetworkManager::getInstance();
    return m_networkManager;
}

std::shared_ptr<net::IPeerManager> Runtime::peerManager()
{
    return net::PeerManager::getInstance();
}

// There is no kernel manager to fall back on, so the result is empty when the factory makes
// nothing suitable.
std::shared_ptr<extension::IExtensionManager> Runtime::extensionManager()
{
    return platformManager(m_extensionManager, QStringLiteral("extensionManager"));
}

std::shared_ptr<system::IProcessManager> Runtime::processManager()
{
    return platformManager(m_processManager, QStringLiteral("processManager"));
}

std::shared_ptr<module::ModuleManager> Runtime::moduleManager()
{
    // The slot has the concrete class ModuleManager, so a platform's manager must derive from it;
    // any other product counts as none.
    if (core::Core::isMobile() || core::Core::isDesktop())
        return platformManager(m_moduleManager, QStringLiteral("moduleManager"));
    if (!m_moduleManager)
        m_moduleManager = module::ModuleManager::getInstance();
    return m_moduleManager;
}

} // namespace os::kernel::lang
