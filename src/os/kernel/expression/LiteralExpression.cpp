/*
 * Keeps a literal's text as the text content of its XML element, while the base class handles the
 * rest of the element.
 */
#include "os/kernel/expression/LiteralExpression.h"

#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(LiteralExpression, "os.kernel.expression::LiteralExpression", b)
{
    b.base<Expression>().implements<ILiteralExpression>();
}

LiteralExpression::LiteralExpression(const QString& text)
{
    setClassification(CLASSIFICATION);
    setText(text);
}

LiteralExpression::~LiteralExpression() = default;

void LiteralExpression::marshal(const rt::XmlPtr& xml)
{
    Expression::marshal(xml);
    // Empty text is written as the null word, so reading the element back yields that word.
    if (xml)
        setFirstText(xml, ownText().isEmpty() ? NULL_TEXT : ownText());
}

void LiteralExpression::unmarshal(const rt::XmlPtr& xml)
{
    Expression::unmarshal(xml);
    if (!xml)
        return;
    // An element without text content clears the text held before.
    const rt::XmlPtr content = firstText(xml);
    setText(content ? content->text() : QString());
}

} // namespace os::kernel::expression
