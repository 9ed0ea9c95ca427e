#pragma once

#include "os/kernel/expression/CompositeExpression.h"
#include "os/kernel/expression/IOperator.h"

namespace os::kernel::expression {

// An operation over its children (its operands). Child 0 is the left operand
// when the offset is above 0; the right operand is the child at the offset.
// Operand setters replace existing positions through setChild, so a new
// operator is filled with addChild or through `operands`.
class Operator : public CompositeExpression, public virtual IOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("operator");
    // A missing operand.
    static inline const QString MISSING_OPERAND = QStringLiteral("参数量必须大于2,或者参数类型不一致");

    Operator();
    ~Operator() override;

    int offset() const override { return m_offset; }
    rt::IListPtr operands() const override { return children(); }
    IExpressionPtr leftOperand() const override;
    void setLeftOperand(const IExpressionPtr& operand) override;
    IExpressionPtr rightOperand() const override;
    void setRightOperand(const IExpressionPtr& operand) override;
    // A new list of the children from the offset on.
    rt::IListPtr rightOperands() const override;
    // Item i replaces the child at offset + i when that position existed
    // before, else it is appended; children beyond the items stay.
    void setRightOperands(const rt::IListPtr& operands) override;

    // The text and, in parentheses, the left operand, the text and the right one.
    QString expressionString() const override;
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;

protected:
    void setOffset(int offset) { m_offset = offset; }

private:
    int m_offset = 1;
};

using OperatorPtr = std::shared_ptr<Operator>;

} // namespace os::kernel::expression
