#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::sql {

// A test of its left operand against its right operands or a sub-statement's
// rows (IN, NOT IN). Its form is the left operand, the text and the right
// operands in parentheses, all in parentheses.
class MembershipOperator : public RelationalOperator {
    RT_OBJECT
public:
    QString expressionString() const override;

protected:
    MembershipOperator(const QString& classification, const QString& text);
};

} // namespace os::kernel::expression::sql
