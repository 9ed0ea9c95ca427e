#pragma once

#include "os/kernel/expression/IOperator.h"

namespace os::kernel::expression {

// An operator whose value is true or false. It adds nothing: it marks the kind for type tests.
class IBooleanOperator : public virtual IOperator {
    RT_INTERFACE
};

using IBooleanOperatorPtr = std::shared_ptr<IBooleanOperator>;

} // namespace os::kernel::expression
