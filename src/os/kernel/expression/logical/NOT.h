#pragma once

#include "os/kernel/expression/LogicalOperator.h"

namespace os::kernel::expression::logical {

// The negation of one condition. It has no left operand: its right operand
// is child 0 (its offset stays 1, so its right operands start at child 1).
class NOT : public LogicalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("not");

    NOT();
    ~NOT() override;

    IExpressionPtr leftOperand() const override { return nullptr; }
    // Ignored: there is no left operand.
    void setLeftOperand(const IExpressionPtr&) override {}
    IExpressionPtr rightOperand() const override { return getChild(0); }
    void setRightOperand(const IExpressionPtr& operand) override { setChild(0, operand); }

    // The text and the condition's form in parentheses.
    QString expressionString() const override;
};

} // namespace os::kernel::expression::logical
