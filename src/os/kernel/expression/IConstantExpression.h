#pragma once

#include "os/kernel/expression/IExpression.h"

namespace os::kernel::expression {

// A leaf holding a value. It adds nothing: it marks the kind for type tests.
class IConstantExpression : public virtual IExpression {
    RT_INTERFACE
};

using IConstantExpressionPtr = std::shared_ptr<IConstantExpression>;

} // namespace os::kernel::expression
