#pragma once

#include "os/kernel/KernelForward.h"
#include "os/kernel/lang/InjectAnnotationProcessor.h"

namespace os::kernel::lang {

// The process-wide owner of every manager of the system; the facades forward
// to it. It makes nothing when it is made: each manager comes into being when
// it is first asked for, as the kernel's own singleton or, for what only the
// platform can supply, through the application context's "managerFactory".
// Those managers cannot be had before the context has announced "complete".
class Runtime : public InjectAnnotationProcessor {
    RT_OBJECT
public:
    // Only registers the singleton; a second one raises "Runtime must be
    // singleton instance.".
    Runtime();
    ~Runtime() override;

    // The singleton, made on the first call (never a second one).
    static std::shared_ptr<Runtime> getInstance();

    // What "managerFactory" makes for the name: a new object at every call;
    // nothing for a name it does not list.
    rt::Value createManager(const QString& name);

    // The kernel's ApplicationContext, made on first read; a context set from
    // outside replaces it.
    rt::ioc::IApplicationContextPtr applicationContext() override;

    // The kernel's singletons, at every read.
    std::shared_ptr<IObjectManager> objectManager();
    std::shared_ptr<IEventManager> eventManager();
    std::shared_ptr<ITypeManager> typeManager();
    std::shared_ptr<command::ICommandManager> commandManager();
    std::shared_ptr<action::IActionManager> actionManager();
    std::shared_ptr<persistence::IPersistenceManager> persistenceManager();
    std::shared_ptr<notification::INotificationManager> notificationManager();
    // On mobile or desktop the platform's network manager ("networkManager"
    // of "managerFactory"), otherwise the kernel's NetworkManager.
    std::shared_ptr<net::INetworkManager> networkManager();
    // The kernel's PeerManager singleton, at every read.
    std::shared_ptr<net::IPeerManager> peerManager();
    // The platform's managers on every platform; there is no kernel default.
    std::shared_ptr<extension::IExtensionManager> extensionManager();
    std::shared_ptr<system::IProcessManager> processManager();
    // On mobile or desktop the platform's module manager ("moduleManager"
    // of "managerFactory"), otherwise the kernel's ModuleManager.
    std::shared_ptr<module::ModuleManager> moduleManager();

private:
    // createManager(name) as T, kept in `slot` once non-empty.
    template <class T>
    std::shared_ptr<T> platformManager(std::shared_ptr<T>& slot, const QString& name);

    std::shared_ptr<net::INetworkManager> m_networkManager;
    std::shared_ptr<extension::IExtensionManager> m_extensionManager;
    std::shared_ptr<system::IProcessManager> m_processManager;
    std::shared_ptr<module::ModuleManager> m_moduleManager;
};

using RuntimePtr = std::shared_ptr<Runtime>;

} // namespace os::kernel::lang
