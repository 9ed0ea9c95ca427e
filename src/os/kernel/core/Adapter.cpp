/*
 * Registers Adapter with a readable and writable owner property and a factory that takes the owner
 * as argument.
 */
#include "os/kernel/core/Adapter.h"

#include "rt/core/Class.h"

namespace os::kernel::core {

RT_DEFINE_CLASS(Adapter, "os.kernel.core::Adapter", b)
{
    b.base<event::OnDemandEventDispatcher>()
        .implements<IAdapter>()
        .property("owner", &Adapter::owner, &Adapter::setOwner)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // An empty argument list gives a null owner; arguments after the first are ignored.
            return rt::make<Adapter>(args.empty() ? rt::Value::null() : args[0]);
        });
}

Adapter::Adapter(const rt::Value& owner) : m_owner(owner) {}

} // namespace os::kernel::core
