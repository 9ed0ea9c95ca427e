/*
 * Supplies only the classification and the text; the inherited ExistenceOperator code builds the
 * form from the sub-statement.
 */
#pragma once

#include "os/kernel/expression/sql/ExistenceOperator.h"

namespace os::kernel::expression::sql {

// Whether its sub-statement has rows.
class EXISTS : public ExistenceOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("exists");

    EXISTS() : ExistenceOperator(CLASSIFICATION, QStringLiteral("EXISTS")) {}
};

} // namespace os::kernel::expression::sql
