#pragma once

#include "os/kernel/expression/Expression.h"
#include "os/kernel/expression/IConstantExpression.h"

namespace os::kernel::expression {

// A leaf holding a value. Its text is the value's text form (none for no
// value or empty text), and setting the text stores it as the value. Its
// value always comes from the element's text content when it reads one; a
// constant without text writes the word null, which reads back as that text.
// The factory that made it decides how the value stands in a text form (a
// SQL factory writes a SQL literal).
class ConstantExpression : public Expression, public virtual IConstantExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("constant");

    explicit ConstantExpression(const rt::Value& value = rt::Value::null());
    ~ConstantExpression() override;

    QString text() const override;
    void setText(const QString& text) override;
    QString expressionString() const override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
};

using ConstantExpressionPtr = std::shared_ptr<ConstantExpression>;

} // namespace os::kernel::expression
