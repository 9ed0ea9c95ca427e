#pragma once

#include "os/kernel/expression/IExpression.h"

namespace os::kernel::expression {

// A leaf whose text stands as it is. It adds nothing: it marks the kind for type tests.
class ILiteralExpression : public virtual IExpression {
    RT_INTERFACE
};

using ILiteralExpressionPtr = std::shared_ptr<ILiteralExpression>;

} // namespace os::kernel::expression
