/*
 * Provides the service kind that gets its operations from the local factory. The service passes
 * itself along, so that the new operation can reach the local object through it.
 */
#include "os/ui/rpc/local/LocalService.h"

#include "os/ui/rpc/IServiceFactory.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::rpc::local {

RT_DEFINE_CLASS(LocalService, "os.ui.rpc.local::LocalService", b)
{
    b.base<Service>().factory([](const rt::ValueList& a) -> rt::ObjectPtr {
        return rt::make<LocalService>(rt::textArgument(a, 0), rt::argumentOr(a, 1, rt::Value::null()),
                                      rt::argumentOr(a, 2, rt::Value::null()));
    });
}

LocalService::LocalService(const QString& name, const rt::Value& owner, const rt::Value& local)
    : Service(name, owner, local)
{
    // Set in the constructor, so a service made through the class registry is marked as local too.
    setType(LOCAL);
}

LocalService::~LocalService() = default;

IOperationPtr LocalService::createOperation(const QString& name, const rt::Value& context, const rt::Value& owner)
{
    return localFactory()->createOperation(selfService(), name, context, owner);
}

} // namespace os::ui::rpc::local
