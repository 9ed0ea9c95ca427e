#pragma once

#include "os/ui/rpc/ServiceFactory.h"

namespace os::ui::rpc::local {

// Takes local service objects from the application context's object factory
// "serviceObjectFactory" (its `types` table maps a service name to the class
// of its local object) and makes the operations that call them.
class LocalServiceFactory : public ServiceFactory {
    RT_OBJECT
public:
    static inline const QString SERVICE_OBJECT_FACTORY = QStringLiteral("serviceObjectFactory");

    LocalServiceFactory();
    ~LocalServiceFactory() override;

    QString name() const override;

    // While none is set, the object manager's "serviceObjectFactory", kept once found.
    kernel::lang::IFactoryPtr serviceObjectFactory() const;
    void setServiceObjectFactory(const kernel::lang::IFactoryPtr& factory) { m_serviceObjectFactory = factory; }

    IServicePtr createService(const QString& name, const rt::Value& owner = rt::Value::null(),
                              const rt::Value& local = rt::Value::null()) override;
    IOperationPtr createOperation(const IServicePtr& service, const QString& name,
                                  const rt::Value& context = rt::Value::null(),
                                  const rt::Value& owner = rt::Value::null()) override;
    // The object of the factory's entry for the service's name (given its
    // service when it is IServiceAware); null when there is none.
    rt::Value createServiceObject(const IServicePtr& service) override;

private:
    mutable kernel::lang::IFactoryPtr m_serviceObjectFactory;
};

} // namespace os::ui::rpc::local
