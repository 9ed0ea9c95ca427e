#pragma once

#include "os/kernel/expression/sql/MembershipOperator.h"

namespace os::kernel::expression::sql {

// Membership of its left operand among its right operands.
class IN : public MembershipOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("in");

    IN() : MembershipOperator(CLASSIFICATION, QStringLiteral("IN")) {}
};

} // namespace os::kernel::expression::sql
