/*
 * Moves one value between its stored, text and XML forms. In both XML directions the base record
 * runs first and the text content is handled last, so it decides what the element and the value
 * end up holding.
 */
#include "os/kernel/expression/ConstantExpression.h"

#include "os/kernel/expression/ExpressionFactory.h"
#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(ConstantExpression, "os.kernel.expression::ConstantExpression", b)
{
    b.base<Expression>().implements<IConstantExpression>();
}

ConstantExpression::ConstantExpression(const rt::Value& value)
{
    setClassification(CLASSIFICATION);
    if (!value.isUndefined())
        setValue(value);
}

ConstantExpression::~ConstantExpression() = default;

QString ConstantExpression::text() const
{
    const rt::Value held = value();
    return held.isNullish() ? QString() : held.toString();
}

void ConstantExpression::setText(const QString& text)
{
    // A null string stores a null value, while an empty one is kept as an empty text value.
    setValue(text.isNull() ? rt::Value::null() : rt::Value(text));
}

QString ConstantExpression::expressionString() const
{
    if (const auto made = expressionFactory())
        return made->constantText(*this);
    return Expression::expressionString();
}

void ConstantExpression::marshal(const rt::XmlPtr& xml)
{
    Expression::marshal(xml);
    if (!xml)
        return;
    marshalDataType(xml);
    const QString shown = text();
    setFirstText(xml, shown.isEmpty() ? NULL_TEXT : shown);
}

void ConstantExpression::unmarshal(const rt::XmlPtr& xml)
{
    Expression::unmarshal(xml);
    if (!xml)
        return;
    unmarshalDataType(xml);
    const rt::XmlPtr content = firstText(xml);
    // The content is stored as text: a number 5 that was written reads back as the string 5.
    setValue(content ? rt::Value(content->text()) : rt::Value::null());
}

} // namespace os::kernel::expression
