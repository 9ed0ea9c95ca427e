#pragma once

#include "rt/core/ICloneable.h"

namespace os::kernel::lang {

// The kernel's cloneable contract: a copy of itself, and taking over the
// state of another object of the contract.
class ICloneable : public virtual rt::ICloneable {
    RT_INTERFACE
public:
    virtual void copy(const std::shared_ptr<ICloneable>& source, bool deep = false) = 0;
};

using ICloneablePtr = std::shared_ptr<ICloneable>;

} // namespace os::kernel::lang
