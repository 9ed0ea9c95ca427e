#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/ui/rpc/IService.h"
#include "rt/core/Array.h"

namespace os::ui::rpc {

class IServiceFactory;
using IServiceFactoryPtr = std::shared_ptr<IServiceFactory>;

// Makes services, their operations and the objects that serve them.
class IServiceFactory : public virtual kernel::lang::IFactory {
    RT_INTERFACE
public:
    // The application's named server entries (`name`, `uri`).
    virtual rt::ArrayPtr servers() const = 0;
    virtual void setServers(const rt::ArrayPtr& servers) = 0;

    virtual IServicePtr createService(const QString& name, const rt::Value& owner = rt::Value::null(),
                                      const rt::Value& local = rt::Value::null()) = 0;
    virtual IOperationPtr createOperation(const IServicePtr& service, const QString& name,
                                          const rt::Value& context = rt::Value::null(),
                                          const rt::Value& owner = rt::Value::null()) = 0;
    // What serves the service: a remote object, a local service object, or null.
    virtual rt::Value createServiceObject(const IServicePtr& service) = 0;
};

} // namespace os::ui::rpc
