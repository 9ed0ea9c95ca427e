#pragma once

#include "os/kernel/expression/IBooleanOperator.h"
#include "os/kernel/expression/Operator.h"

namespace os::kernel::expression {

// An operator whose value is true or false: its data type is the shared
// "boolean" type. Its form joins every child with its text, in parentheses;
// no precedence is applied anywhere, each operator encloses its own form.
class BooleanOperator : public Operator, public virtual IBooleanOperator {
    RT_OBJECT
public:
    BooleanOperator();
    ~BooleanOperator() override;

    QString expressionString() const override;
};

} // namespace os::kernel::expression
