#pragma once

#include "os/kernel/expression/ICompositeExpression.h"

namespace os::kernel::expression {

// An operation over its children: the left operand is child 0 when the
// offset is above 0, the right operands start at the offset.
class IOperator : public virtual ICompositeExpression {
    RT_INTERFACE
public:
    virtual int offset() const = 0;
    virtual rt::IListPtr operands() const = 0;
    virtual IExpressionPtr leftOperand() const = 0;
    virtual void setLeftOperand(const IExpressionPtr& operand) = 0;
    virtual IExpressionPtr rightOperand() const = 0;
    virtual void setRightOperand(const IExpressionPtr& operand) = 0;
    virtual rt::IListPtr rightOperands() const = 0;
    virtual void setRightOperands(const rt::IListPtr& operands) = 0;
};

using IOperatorPtr = std::shared_ptr<IOperator>;

} // namespace os::kernel::expression
