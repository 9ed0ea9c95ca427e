/*
 * Provides the service kind that gets its operations from the remote factory. The service passes
 * itself along, so that the new operation can reach the remote object through it.
 */
#include "os/ui/rpc/remoting/RemoteService.h"

#include "os/ui/rpc/IServiceFactory.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::rpc::remoting {

RT_DEFINE_CLASS(RemoteService, "os.ui.rpc.remoting::RemoteService", b)
{
    b.base<Service>().factory([](const rt::ValueList& a) -> rt::ObjectPtr {
        return rt::make<RemoteService>(rt::textArgument(a, 0), rt::argumentOr(a, 1, rt::Value::null()),
                                       rt::argumentOr(a, 2, rt::Value::null()));
    });
}

RemoteService::RemoteService(const QString& name, const rt::Value& owner, const rt::Value& local)
    : Service(name, owner, local)
{
    // Set in the constructor, so a service made through the class registry is marked as remote
    // too.
    setType(REMOTE);
}

RemoteService::~RemoteService() = default;

IOperationPtr RemoteService::createOperation(const QString& name, const rt::Value& context, const rt::Value& owner)
{
    return remoteFactory()->createOperation(selfService(), name, context, owner);
}

} // namespace os::ui::rpc::remoting
