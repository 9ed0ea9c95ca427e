#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::sql {

// A test of a sub-statement's rows (EXISTS, NOT EXISTS). It has no left
// operand (offset 0): its right operand is child 0. Its form is the text and
// the children in parentheses, empty without children.
class ExistenceOperator : public RelationalOperator {
    RT_OBJECT
public:
    QString expressionString() const override;

protected:
    ExistenceOperator(const QString& classification, const QString& text);
};

} // namespace os::kernel::expression::sql
