/*
 * Registers the class with the runtime and exposes loadClasses, which receives the whole argument
 * list and answers an empty value.
 */
#include "os/kernel/lang/ClassLoader.h"

#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(ClassLoader, "os.kernel.lang::ClassLoader", b)
{
    b.base<event::OnDemandEventDispatcher>().implements<IClassLoader>().method(
        "loadClasses", [](ClassLoader& loader, const rt::ValueList& args) {
            loader.loadClasses(args);
            return rt::Value();
        });
}

} // namespace os::kernel::lang
