/*
 * Gives the children of a composite their roles as operands. m_offset, 1 unless a derived class
 * sets another, marks where the right side starts; child 0 is the left operand only when the
 * offset is above 0. Operands have no storage of their own, so getters, setters, rendering and
 * validation work on the child list through that split.
 */
#include "os/kernel/expression/Operator.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(Operator, "os.kernel.expression::Operator", b)
{
    b.base<CompositeExpression>()
        .implements<IOperator>()
        .property("offset", &Operator::offset)
        .property("operands", &Operator::operands)
        .property("leftOperand", &Operator::leftOperand, &Operator::setLeftOperand)
        .property("rightOperand", &Operator::rightOperand, &Operator::setRightOperand)
        .property("rightOperands", &Operator::rightOperands, &Operator::setRightOperands);
}

Operator::Operator()
{
    setClassification(CLASSIFICATION);
}

Operator::~Operator() = default;

IExpressionPtr Operator::leftOperand() const
{
    return m_offset > 0 ? getChild(0) : nullptr;
}

// Without a left side, at offset 0, the call is ignored, since child 0 is then the right operand.
void Operator::setLeftOperand(const IExpressionPtr& operand)
{
    if (m_offset > 0)
        setChild(0, operand);
}

IExpressionPtr Operator::rightOperand() const
{
    return getChild(m_offset);
}

void Operator::setRightOperand(const IExpressionPtr& operand)
{
    setChild(m_offset, operand);
}

// With offset 1 and children a, b, c the list holds b and c. Changing the list leaves the operator
// as it was.
rt::IListPtr Operator::rightOperands() const
{
    const auto list = rt::ArrayList::create();
    const rt::IListPtr all = children();
    for (int i = m_offset; i < all->length(); ++i)
        list->addItem(all->getItemAt(i));
    return list;
}

void Operator::setRightOperands(const rt::IListPtr& operands)
{
    if (!operands)
        return;
    // Counted once, before anything is appended. With offset 1, children a and b, and items x and
    // y, the count is 2: x replaces b at position 1 and y is appended at position 2. The left
    // operand should be in place first, because on an empty operator x would be appended at
    // position 0.
    const int existing = children()->length();
    const rt::ArrayPtr items = operands->toArray();
    for (int i = 0; i < static_cast<int>(items->length()); ++i) {
        const IExpressionPtr operand = items->at(i).as<IExpression>();
        if (m_offset + i < existing)
            setChild(m_offset + i, operand);
        else
            addChild(operand);
    }
}

// Operands rendering as a and b with the text = give (a = b).
QString Operator::expressionString() const
{
    const QString sign = text();
    return u'(' + formOf(leftOperand()) + u' ' + sign + u' ' + formOf(rightOperand()) + u')';
}

bool Operator::validate(const rt::ArrayPtr& invalid)
{
    // At offset 0 only the right operand is required.
    if (!rightOperand() || (m_offset > 0 && !leftOperand()))
        return invalidate(MISSING_OPERAND, invalid);
    return validateChildren(invalid);
}

} // namespace os::kernel::expression
