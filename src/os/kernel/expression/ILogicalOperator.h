#pragma once

#include "os/kernel/expression/IBooleanOperator.h"

namespace os::kernel::expression {

// A conjunction, disjunction or negation of conditions. It adds nothing: it marks the kind for type tests.
class ILogicalOperator : public virtual IBooleanOperator {
    RT_INTERFACE
};

using ILogicalOperatorPtr = std::shared_ptr<ILogicalOperator>;

} // namespace os::kernel::expression
