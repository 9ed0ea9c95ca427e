#pragma once

#include "os/kernel/expression/CompositeExpression.h"

namespace os::kernel::expression::sql {

// The ORDER BY clause: its children are the sort columns. Its form is empty
// without them; else a space, "ORDER BY", a space and their forms joined by
// ",". Without sort columns it is valid.
class ORDER_BY : public CompositeExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("orderBy");

    ORDER_BY();
    ~ORDER_BY() override;

    QString expressionString() const override;
    bool validate(const rt::ArrayPtr& invalid = nullptr) override { return validateChildren(invalid); }
};

using ORDER_BYPtr = std::shared_ptr<ORDER_BY>;

} // namespace os::kernel::expression::sql
