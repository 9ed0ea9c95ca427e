#pragma once

#include "os/kernel/expression/Expression.h"
#include "os/kernel/expression/ILiteralExpression.h"

namespace os::kernel::expression {

// A leaf whose text stands in a text form exactly as stored (no fallback to
// the name): for trusted definitions only. The text is the element's text
// content.
class LiteralExpression : public Expression, public virtual ILiteralExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("literal");

    explicit LiteralExpression(const QString& text = QString());
    ~LiteralExpression() override;

    QString text() const override { return ownText(); }

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
};

using LiteralExpressionPtr = std::shared_ptr<LiteralExpression>;

} // namespace os::kernel::expression
