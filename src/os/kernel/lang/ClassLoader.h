#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/lang/IClassLoader.h"

namespace os::kernel::lang {

// The kernel's class loader: classes are linked into the program, so there
// is nothing to load.
class ClassLoader : public event::OnDemandEventDispatcher, public IClassLoader {
    RT_OBJECT
public:
    void loadClasses(const rt::ValueList& classes) { Q_UNUSED(classes); }
};

} // namespace os::kernel::lang
