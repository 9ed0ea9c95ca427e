#pragma once

#include "os/kernel/expression/ICompositeExpression.h"

namespace os::kernel::expression {

// A call: its parameters are its children.
class IFunctionExpression : public virtual ICompositeExpression {
    RT_INTERFACE
public:
    virtual rt::Value result() const = 0;
    virtual void setResult(const rt::Value& result) = 0;
    virtual rt::IListPtr parameters() const = 0;
    // Only variables and constants are parameters.
    virtual void addParameter(const IExpressionPtr& expression) = 0;
    virtual void removeParameter(const IExpressionPtr& expression) = 0;
};

using IFunctionExpressionPtr = std::shared_ptr<IFunctionExpression>;

} // namespace os::kernel::expression
