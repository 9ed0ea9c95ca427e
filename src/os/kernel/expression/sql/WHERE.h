#pragma once

#include "os/kernel/expression/sql/ConditionClause.h"

namespace os::kernel::expression::sql {

// The WHERE clause of a statement: its children are the conditions.
class WHERE : public ConditionClause {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("where");

    explicit WHERE(const QString& join = QString()) : ConditionClause(CLASSIFICATION, QStringLiteral("WHERE"), join) {}
};

using WHEREPtr = std::shared_ptr<WHERE>;

} // namespace os::kernel::expression::sql
