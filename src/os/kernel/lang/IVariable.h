#pragma once

#include "os/kernel/lang/IMetaValue.h"

namespace os::kernel::lang {

// A named variable.
class IVariable : public virtual IMetaValue {
    RT_INTERFACE
};

using IVariablePtr = std::shared_ptr<IVariable>;

} // namespace os::kernel::lang
