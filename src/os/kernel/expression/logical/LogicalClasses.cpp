/*
 * Registers the logical operators with the runtime's class system, each with LogicalOperator as
 * its base, and defines the negation, whose form wraps its single operand in parentheses after the
 * text.
 */
#include "os/kernel/expression/logical/AND.h"
#include "os/kernel/expression/logical/NOT.h"
#include "os/kernel/expression/logical/OR.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::logical {

RT_DEFINE_CLASS(AND, "os.kernel.expression.logical::AND", b)
{
    b.base<LogicalOperator>();
}

RT_DEFINE_CLASS(OR, "os.kernel.expression.logical::OR", b)
{
    b.base<LogicalOperator>();
}

RT_DEFINE_CLASS(NOT, "os.kernel.expression.logical::NOT", b)
{
    b.base<LogicalOperator>();
}

NOT::NOT()
{
    setClassification(CLASSIFICATION);
    setText(QStringLiteral("!"));
    setSizes(1, 1);
}

NOT::~NOT() = default;

QString NOT::expressionString() const
{
    // Without an operand the parentheses stay, so the form is "!()" rather than empty.
    const IExpressionPtr operand = rightOperand();
    return text() + u'(' + (operand ? operand->expressionString() : QString()) + u')';
}

} // namespace os::kernel::expression::logical
