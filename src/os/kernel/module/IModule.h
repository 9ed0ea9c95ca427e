#pragma once

#include "os/kernel/core/IScope.h"

namespace os::kernel::module {

// Marks the main object of a typed module.
class IModule : public virtual core::IScope {
    RT_INTERFACE
};

} // namespace os::kernel::module
