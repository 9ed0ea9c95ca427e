/*
 * Implements a call as a composite whose children are its parameters. Rendering and validation
 * both take the name from callName, which asks the factory and falls back to the node's own text.
 * A name the factory refuses therefore shows up in both places: as the null word when there are
 * parameters, and as a failed validation.
 */
#include "os/kernel/expression/FunctionExpression.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/expression/ExpressionFactory.h"
#include "os/kernel/expression/IConstantExpression.h"
#include "os/kernel/expression/IVariableExpression.h"
#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(FunctionExpression, "os.kernel.expression::FunctionExpression", b)
{
    b.base<CompositeExpression>()
        .implements<IFunctionExpression>()
        .property("result", &FunctionExpression::result, &FunctionExpression::setResult)
        .property("parameters", &FunctionExpression::parameters);
}

// While this constructor runs, virtual calls stop at this class, so a derived override of
// addParameter does not see these parameters.
FunctionExpression::FunctionExpression(const QString& name, const rt::ArrayPtr& parameters) : CompositeExpression(name)
{
    setClassification(CLASSIFICATION);
    addParameters(parameters);
}

FunctionExpression::~FunctionExpression() = default;

void FunctionExpression::addParameters(const rt::ArrayPtr& parameters)
{
    if (!parameters)
        return;
    // Items go in one at a time: if the third is refused, the first two have already been added.
    for (const rt::Value& item : parameters->items())
        addParameter(item.as<IExpression>());
}

void FunctionExpression::setResult(const rt::Value& result)
{
    event::ChangeNotifier::propertyChange(*this, m_result, result, QStringLiteral("result"));
}

// Null fails both casts and is refused like a wrong kind.
void FunctionExpression::addParameter(const IExpressionPtr& expression)
{
    if (!std::dynamic_pointer_cast<IVariableExpression>(expression) &&
        !std::dynamic_pointer_cast<IConstantExpression>(expression))
        throw rt::IllegalOperationError(ILLEGAL_PARAMETER);
    addChild(expression);
}

QString FunctionExpression::callName() const
{
    if (const auto made = expressionFactory())
        return made->callName(*this);
    return text();
}

// The count is tested before the name, so a call without parameters gives empty text even when its
// name is refused. With the name count and parameters rendering as a and b, the result is
// count(a,b).
QString FunctionExpression::expressionString() const
{
    const int count = size();
    if (count == 0)
        return QString();
    const QString called = callName();
    if (called.isEmpty())
        return NULL_TEXT;
    return called + u'(' + joinedChildren(QStringLiteral(","), 0, count) + u')';
}

bool FunctionExpression::validate(const rt::ArrayPtr& invalid)
{
    // A refused name ends validation here, before the base class looks at the parameters.
    if (callName().isEmpty())
        return invalidate(UNSUPPORTED_FUNCTION, invalid);
    return CompositeExpression::validate(invalid);
}

} // namespace os::kernel::expression
