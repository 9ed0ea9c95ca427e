#pragma once

#include "os/kernel/expression/IBooleanOperator.h"

namespace os::kernel::expression {

// A comparison of its operands. It adds nothing: it marks the kind for type tests.
class IRelationalOperator : public virtual IBooleanOperator {
    RT_INTERFACE
};

using IRelationalOperatorPtr = std::shared_ptr<IRelationalOperator>;

} // namespace os::kernel::expression
