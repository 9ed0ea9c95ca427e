/*
 * Makes plain Service and Operation objects and answers questions about the application's servers
 * and profile. The class adds no fields: the server list is reached through controller, model and
 * metamodel at each call, so it follows whatever controller is current. The generic create() and
 * newInstance() both go through the virtual createService(), so a subclass that overrides it
 * changes what all three give.
 */
#include "os/ui/rpc/ServiceFactory.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/lang/Variant.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/application/IApplicationModel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::rpc {

namespace {

std::shared_ptr<application::IApplicationModel> applicationModel()
{
    const auto controller = ServiceFactory::applicationController();
    // A model of another type ends the chain with null, just as a missing controller does.
    return controller ? controller->model().as<application::IApplicationModel>() : nullptr;
}

std::shared_ptr<application::IApplicationMetamodel> applicationMetamodel()
{
    const auto model = applicationModel();
    return model ? model->applicationMetamodel() : nullptr;
}

} // namespace

RT_DEFINE_CLASS(ServiceFactory, "os.ui.rpc::ServiceFactory", b)
{
    b.base<kernel::lang::Factory>()
        .implements<IServiceFactory>()
        .property("name", &ServiceFactory::name)
        .property("servers", &ServiceFactory::servers, &ServiceFactory::setServers);
}

ServiceFactory::ServiceFactory() = default;
ServiceFactory::~ServiceFactory() = default;

rt::ArrayPtr ServiceFactory::servers() const
{
    const auto metamodel = applicationMetamodel();
    return metamodel ? metamodel->servers() : nullptr;
}

// Without a metamodel the list is dropped and the caller is not told, so the controller and its
// model must be in place first.
void ServiceFactory::setServers(const rt::ArrayPtr& servers)
{
    if (const auto metamodel = applicationMetamodel())
        metamodel->setServers(servers);
}

// The remote object is left null, so the service asks the remote factory for it on first read.
IServicePtr ServiceFactory::createService(const QString& name, const rt::Value& owner, const rt::Value& local)
{
    return rt::make<Service>(name, owner, local);
}

IOperationPtr ServiceFactory::createOperation(const IServicePtr& service, const QString& name, const rt::Value& context,
                                              const rt::Value& owner)
{
    return rt::make<Operation>(service, name, context, owner);
}

// Null tells the service there is no object: checkLocal() then finds no method and the call goes
// to the remote factory.
rt::Value ServiceFactory::createServiceObject(const IServicePtr&)
{
    return rt::Value::null();
}

// Reads only a name and an owner; a third argument is ignored, so a local object cannot be passed
// this way.
rt::Value ServiceFactory::create(const rt::ValueList& args)
{
    return rt::toValue(createService(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null())));
}

rt::Value ServiceFactory::newInstance()
{
    return rt::toValue(createService(QString()));
}

std::shared_ptr<mvc::IApplicationController> ServiceFactory::applicationController()
{
    return mvc::ApplicationController::getInstance();
}

// The lookups are the application controller's own; without one there is no
// server and the running profile decides.
rt::Value ServiceFactory::applicationServer()
{
    const auto controller = applicationController();
    return controller ? controller->server() : rt::Value::null();
}

rt::Value ServiceFactory::getServer(const QString& name)
{
    const auto controller = applicationController();
    return controller ? controller->getServer(name) : rt::Value::null();
}

bool ServiceFactory::isDevice()
{
    // An existing controller's answer is final, even when it is false; the profile names are
    // compared only without one.
    if (const auto controller = applicationController())
        return controller->isDevice();
    const QString profile = kernel::core::Core::profile();
    return profile == kernel::core::Core::MOBILE || profile == kernel::core::Core::PHONE ||
           profile == kernel::core::Core::PAD || profile == kernel::core::Core::DESKTOP;
}

rt::Value ServiceFactory::valueOf(const rt::Value& value)
{
    if (const auto variant = value.as<kernel::lang::Variant>())
        return variant->getValue();
    return value;
}

} // namespace os::ui::rpc
