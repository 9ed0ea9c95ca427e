#pragma once

#include "os/kernel/expression/Expression.h"
#include "os/kernel/expression/IVariableExpression.h"

namespace os::kernel::expression {

// A leaf naming a variable. Unlike other nodes it has no name but its own,
// and it keeps its data type in the `dataType` attribute. Its text form is
// its text or name, as it stands: for trusted definitions only.
class VariableExpression : public Expression, public virtual IVariableExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("variable");

    explicit VariableExpression(const QString& name = QString());
    ~VariableExpression() override;

    QString name() const override { return ownName(); }

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
};

using VariableExpressionPtr = std::shared_ptr<VariableExpression>;

} // namespace os::kernel::expression
