#pragma once

#include "os/kernel/expression/BooleanOperator.h"
#include "os/kernel/expression/ILogicalOperator.h"

namespace os::kernel::expression {

// A conjunction, disjunction or negation of conditions; editable from
// construction. It needs at least one condition.
class LogicalOperator : public BooleanOperator, public virtual ILogicalOperator {
    RT_OBJECT
public:
    static inline const QString NO_CONDITION = QStringLiteral("必须设置至少一个参数");

    LogicalOperator();
    ~LogicalOperator() override;

    bool validate(const rt::ArrayPtr& invalid = nullptr) override;
};

} // namespace os::kernel::expression
