/*
 * Describes the base class of local service objects to the class registry, with its dispatcher
 * base, its service-aware interface and a readable and writable "service" property.
 */
#include "os/ui/rpc/local/LocalServiceObject.h"

#include "rt/core/Class.h"

namespace os::ui::rpc::local {

RT_DEFINE_CLASS(LocalServiceObject, "os.ui.rpc.local::LocalServiceObject", b)
{
    b.base<rt::EventDispatcher>().implements<IServiceAware>().property("service", &LocalServiceObject::service,
                                                                       &LocalServiceObject::setService);
}

LocalServiceObject::LocalServiceObject() = default;
LocalServiceObject::~LocalServiceObject() = default;

} // namespace os::ui::rpc::local
