/*
 * Adds the data type to what the base class writes and reads for a variable's element. marshal and
 * unmarshal mirror each other: the base step runs first, and a null element skips the data type.
 */
#include "os/kernel/expression/VariableExpression.h"

#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(VariableExpression, "os.kernel.expression::VariableExpression", b)
{
    b.base<Expression>().implements<IVariableExpression>();
}

VariableExpression::VariableExpression(const QString& name) : Expression(name)
{
    setClassification(CLASSIFICATION);
}

VariableExpression::~VariableExpression() = default;

void VariableExpression::marshal(const rt::XmlPtr& xml)
{
    Expression::marshal(xml);
    if (xml)
        marshalDataType(xml);
}

void VariableExpression::unmarshal(const rt::XmlPtr& xml)
{
    Expression::unmarshal(xml);
    if (xml)
        unmarshalDataType(xml);
}

} // namespace os::kernel::expression
