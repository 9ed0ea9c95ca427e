#pragma once

#include "os/kernel/expression/sql/ConditionClause.h"

namespace os::kernel::expression::sql {

// The HAVING clause of a statement: its children are the conditions.
class HAVING : public ConditionClause {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("having");

    explicit HAVING(const QString& join = QString()) : ConditionClause(CLASSIFICATION, QStringLiteral("HAVING"), join)
    {
    }
};

using HAVINGPtr = std::shared_ptr<HAVING>;

} // namespace os::kernel::expression::sql
