/*
 * Registers the runtime descriptions of the expression interfaces. Each definition names the
 * direct parents of its C++ interface, so a longer chain, such as relational operator, boolean
 * operator, operator, composite, expression, builds up link by link. The C++ inheritance and these
 * definitions are written separately: a parent changed in a header has to be changed here too.
 */
#include "os/kernel/expression/IBooleanOperator.h"
#include "os/kernel/expression/ICompositeExpression.h"
#include "os/kernel/expression/IConstantExpression.h"
#include "os/kernel/expression/IExpression.h"
#include "os/kernel/expression/IExpressionFactory.h"
#include "os/kernel/expression/IFunctionExpression.h"
#include "os/kernel/expression/ILiteralExpression.h"
#include "os/kernel/expression/ILogicalOperator.h"
#include "os/kernel/expression/IOperator.h"
#include "os/kernel/expression/IRelationalOperator.h"
#include "os/kernel/expression/IVariableExpression.h"
#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_INTERFACE(IExpression, "os.kernel.expression::IExpression", b)
{
    b.implements<lang::IMetaValue>();
}

RT_DEFINE_INTERFACE(ICompositeExpression, "os.kernel.expression::ICompositeExpression", b)
{
    b.implements<IExpression>();
}

RT_DEFINE_INTERFACE(IFunctionExpression, "os.kernel.expression::IFunctionExpression", b)
{
    b.implements<ICompositeExpression>();
}

RT_DEFINE_INTERFACE(IOperator, "os.kernel.expression::IOperator", b)
{
    b.implements<ICompositeExpression>();
}

RT_DEFINE_INTERFACE(IBooleanOperator, "os.kernel.expression::IBooleanOperator", b)
{
    b.implements<IOperator>();
}

RT_DEFINE_INTERFACE(IRelationalOperator, "os.kernel.expression::IRelationalOperator", b)
{
    b.implements<IBooleanOperator>();
}

RT_DEFINE_INTERFACE(ILogicalOperator, "os.kernel.expression::ILogicalOperator", b)
{
    b.implements<IBooleanOperator>();
}

RT_DEFINE_INTERFACE(IVariableExpression, "os.kernel.expression::IVariableExpression", b)
{
    b.implements<IExpression>();
}

// A sibling of the variable and constant kinds, not a case of either, so the casts in
// FunctionExpression::addParameter turn a literal away.
RT_DEFINE_INTERFACE(ILiteralExpression, "os.kernel.expression::ILiteralExpression", b)
{
    b.implements<IExpression>();
}

RT_DEFINE_INTERFACE(IConstantExpression, "os.kernel.expression::IConstantExpression", b)
{
    b.implements<IExpression>();
}

// Has two parents, one for making objects and one for carrying data, as in the C++ declaration.
RT_DEFINE_INTERFACE(IExpressionFactory, "os.kernel.expression::IExpressionFactory", b)
{
    b.implements<lang::IFactory>().implements<data::IDataAware>();
}

} // namespace os::kernel::expression
