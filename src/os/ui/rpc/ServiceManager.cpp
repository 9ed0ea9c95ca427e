/*
 * Holds the remote and the local service factory that all services share through one instance.
 * Everything is made on demand: the manager on the first getInstance(), each default factory on
 * the first read that finds none in place.
 */
#include "os/ui/rpc/ServiceManager.h"

#include "os/ui/rpc/local/LocalServiceFactory.h"
#include "os/ui/rpc/remoting/RemoteServiceFactory.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::rpc {

RT_DEFINE_CLASS(ServiceManager, "os.ui.rpc::ServiceManager", b)
{
    b.base<rt::Object>()
        .implements<IServiceManager>()
        .noFactory()
        .property("remoteServiceFactory", &ServiceManager::remoteServiceFactory,
                  &ServiceManager::setRemoteServiceFactory)
        .property("localServiceFactory", &ServiceManager::localServiceFactory, &ServiceManager::setLocalServiceFactory)
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::toValue(ServiceManager::getInstance()); });
}

ServiceManager::ServiceManager() = default;
ServiceManager::~ServiceManager() = default;

std::shared_ptr<ServiceManager> ServiceManager::getInstance()
{
    static std::shared_ptr<ServiceManager> instance;
    if (!instance) {
        instance = rt::make<ServiceManager>();
        // Once this callback has run, the next getInstance() makes a new manager and registers
        // again; factories set on the old one are not carried over.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

IServiceFactoryPtr ServiceManager::remoteServiceFactory() const
{
    // Filling the empty field here means callers get a factory each time, which Service relies on
    // when it uses the result untested.
    if (!m_remote)
        m_remote = rt::make<remoting::RemoteServiceFactory>();
    return m_remote;
}

IServiceFactoryPtr ServiceManager::localServiceFactory() const
{
    if (!m_local)
        m_local = rt::make<local::LocalServiceFactory>();
    return m_local;
}

} // namespace os::ui::rpc
