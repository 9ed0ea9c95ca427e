/*
 * Gives operators a boolean data type on construction and renders them infix: with text AND,
 * children a and b become (a AND b), a lone child a becomes (a).
 */
#include "os/kernel/expression/BooleanOperator.h"

#include "os/kernel/lang/TypeManager.h"
#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(BooleanOperator, "os.kernel.expression::BooleanOperator", b)
{
    b.base<Operator>().implements<IBooleanOperator>();
}

BooleanOperator::BooleanOperator()
{
    setDataType(lang::TypeManager::getInstance()->createDataType(QStringLiteral("boolean")));
}

BooleanOperator::~BooleanOperator() = default;

QString BooleanOperator::expressionString() const
{
    return u'(' + joinedChildren(u' ' + text() + u' ') + u')';
}

} // namespace os::kernel::expression
