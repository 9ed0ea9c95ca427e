#pragma once

#include "os/kernel/lang/Factory.h"
#include "os/ui/rpc/IServiceFactory.h"

namespace os::ui::mvc {
class IApplicationController;
}

namespace os::ui::rpc {

// The common base of the service factories: plain services and operations
// (which send nothing), no service object. create(name, owner) makes a
// service, newInstance() one without a name.
//
// It is also where the services read the application controller: its
// server, its server entries and whether the profile runs on a device.
class ServiceFactory : public kernel::lang::Factory, public virtual IServiceFactory {
    RT_OBJECT
public:
    ServiceFactory();
    ~ServiceFactory() override;

    // "remote" or "local" in the subclasses.
    virtual QString name() const { return QString(); }

    // The application controller's list.
    rt::ArrayPtr servers() const override;
    void setServers(const rt::ArrayPtr& servers) override;

    IServicePtr createService(const QString& name, const rt::Value& owner = rt::Value::null(),
                              const rt::Value& local = rt::Value::null()) override;
    IOperationPtr createOperation(const IServicePtr& service, const QString& name,
                                  const rt::Value& context = rt::Value::null(),
                                  const rt::Value& owner = rt::Value::null()) override;
    rt::Value createServiceObject(const IServicePtr& service) override;

    rt::Value create(const rt::ValueList& args = {}) override;
    rt::Value newInstance() override;

    // The one application controller; null before it is made.
    static std::shared_ptr<mvc::IApplicationController> applicationController();
    // The application's server (text or a Variant), null when none is set.
    static rt::Value applicationServer();
    // The server entry of that name, null when none has it.
    static rt::Value getServer(const QString& name);
    // The profile is "mobile", "phone", "pad" or "desktop".
    static bool isDevice();
    // A Variant's current value; any other value as it is.
    static rt::Value valueOf(const rt::Value& value);
};

using ServiceFactoryPtr = std::shared_ptr<ServiceFactory>;

} // namespace os::ui::rpc
