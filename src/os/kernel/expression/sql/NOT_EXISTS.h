#pragma once

#include "os/kernel/expression/sql/ExistenceOperator.h"

namespace os::kernel::expression::sql {

// Whether its sub-statement has no rows.
class NOT_EXISTS : public ExistenceOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("notExists");

    NOT_EXISTS() : ExistenceOperator(CLASSIFICATION, QStringLiteral("NOT EXISTS")) {}
};

} // namespace os::kernel::expression::sql
