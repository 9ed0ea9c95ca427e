#pragma once

#include "os/ui/rpc/IServiceManager.h"
#include "rt/core/Object.h"

namespace os::ui::rpc {

// The process's one service manager: it makes the remote and the local
// factory on first read and keeps them (another may be set in their place).
// A process-wide singleton, fresh after rt::Singletons::resetAll().
class ServiceManager : public rt::Object, public virtual IServiceManager {
    RT_OBJECT
public:
    ServiceManager();
    ~ServiceManager() override;

    static std::shared_ptr<ServiceManager> getInstance();

    // A RemoteServiceFactory while none is set.
    IServiceFactoryPtr remoteServiceFactory() const override;
    void setRemoteServiceFactory(const IServiceFactoryPtr& factory) override { m_remote = factory; }
    // A LocalServiceFactory while none is set.
    IServiceFactoryPtr localServiceFactory() const override;
    void setLocalServiceFactory(const IServiceFactoryPtr& factory) override { m_local = factory; }

private:
    mutable IServiceFactoryPtr m_remote;
    mutable IServiceFactoryPtr m_local;
};

using ServiceManagerPtr = std::shared_ptr<ServiceManager>;

} // namespace os::ui::rpc
