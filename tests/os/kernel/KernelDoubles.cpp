#include "KernelDoubles.h"

#include "rt/core/Class.h"

namespace kerneltest {

RT_DEFINE_CLASS(Item, "test.kernel::Item", b)
{
    // Declared as a field, `label` can be reached by name; Gizmo inherits it through its base.
    b.base<rt::Object>().field("label", &Item::label);
}

RT_DEFINE_CLASS(Gizmo, "test.kernel::Gizmo", b)
{
    b.base<Item>();
}

RT_DEFINE_CLASS(FakeSystemContext, "test.kernel::FakeSystemContext", b)
{
    b.base<rt::EventDispatcher>().implements<os::kernel::extension::ISystemContext>();
}

RT_DEFINE_CLASS(FakeExtensionManager, "test.kernel::FakeExtensionManager", b)
{
    b.base<rt::EventDispatcher>().implements<os::kernel::extension::IExtensionManager>();
}

RT_DEFINE_CLASS(FakeNetworkManager, "test.kernel::FakeNetworkManager", b)
{
    b.base<os::kernel::net::NetworkManager>();
}

void registerDoubles()
{
    rt::registerClasses<Item, Gizmo, FakeSystemContext, FakeExtensionManager, FakeNetworkManager>();
}

} // namespace kerneltest
