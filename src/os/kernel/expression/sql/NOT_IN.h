#pragma once

#include "os/kernel/expression/sql/MembershipOperator.h"

namespace os::kernel::expression::sql {

// Absence of its left operand from its right operands.
class NOT_IN : public MembershipOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("notIn");

    NOT_IN() : MembershipOperator(CLASSIFICATION, QStringLiteral("NOT IN")) {}
};

} // namespace os::kernel::expression::sql
