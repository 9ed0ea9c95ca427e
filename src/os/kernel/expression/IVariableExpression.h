#pragma once

#include "os/kernel/expression/IExpression.h"

namespace os::kernel::expression {

// A leaf naming a variable. It adds nothing: it marks the kind for type tests.
class IVariableExpression : public virtual IExpression {
    RT_INTERFACE
};

using IVariableExpressionPtr = std::shared_ptr<IVariableExpression>;

} // namespace os::kernel::expression
