/*
 * Makes local services and their operations, and finds the object that answers for a service.
 * createServiceObject() asks an object factory for an instance by the service's name; that factory
 * is either set from outside or fetched from the kernel's object manager when first needed.
 */
#include "os/ui/rpc/local/LocalServiceFactory.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/ui/rpc/IServiceAware.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/rpc/local/LocalOperation.h"
#include "os/ui/rpc/local/LocalService.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"

namespace os::ui::rpc::local {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("LocalServiceFactory"));
    return log;
}

} // namespace

RT_DEFINE_CLASS(LocalServiceFactory, "os.ui.rpc.local::LocalServiceFactory", b)
{
    b.base<ServiceFactory>().property("serviceObjectFactory", &LocalServiceFactory::serviceObjectFactory,
                                      &LocalServiceFactory::setServiceObjectFactory);
}

LocalServiceFactory::LocalServiceFactory() = default;
LocalServiceFactory::~LocalServiceFactory() = default;

QString LocalServiceFactory::name() const
{
    return Service::LOCAL;
}

kernel::lang::IFactoryPtr LocalServiceFactory::serviceObjectFactory() const
{
    // Only a factory that was found is kept. While there is no object manager or no such entry,
    // each read looks again, and setting a null factory starts the search anew.
    if (!m_serviceObjectFactory) {
        if (const auto objects = kernel::Kernel::objectManager())
            m_serviceObjectFactory = objects->getObject(SERVICE_OBJECT_FACTORY).as<kernel::lang::IFactory>();
    }
    return m_serviceObjectFactory;
}

IServicePtr LocalServiceFactory::createService(const QString& name, const rt::Value& owner, const rt::Value& local)
{
    return rt::make<LocalService>(name, owner, local);
}

IOperationPtr LocalServiceFactory::createOperation(const IServicePtr& service, const QString& name,
                                                   const rt::Value& context, const rt::Value& owner)
{
    return rt::make<LocalOperation>(service, name, context, owner);
}

rt::Value LocalServiceFactory::createServiceObject(const IServicePtr& service)
{
    const auto factory = serviceObjectFactory();
    if (!factory || !service)
        return rt::Value::null();
    rt::Value object;
    try {
        // The service's name is the only argument, and it selects the class to create.
        object = factory->create({rt::Value(service->name())});
    } catch (const rt::Error& error) {
        // A class that this build does not have: the service has no local object.
        logger().warn(QStringLiteral("No local object for the service {0}: {1}"), service->name(), error.toString());
        // The error ends here as a warning, so the caller sees the same null as for a service
        // without a factory.
        return rt::Value::null();
    }
    // The link is made before the object is handed out, so its methods can use the service from
    // the first call.
    if (const auto aware = object.as<IServiceAware>())
        aware->setService(service);
    return object.isNullish() ? rt::Value::null() : object;
}

} // namespace os::ui::rpc::local
