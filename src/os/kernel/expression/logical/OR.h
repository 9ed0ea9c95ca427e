/*
 * A node for disjunction: the constructor sets the classification, the "||" text and at least two
 * operands, with -1 meaning no maximum.
 */
#pragma once

#include "os/kernel/expression/LogicalOperator.h"

namespace os::kernel::expression::logical {

// True when any condition is.
class OR : public LogicalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("or");

    OR()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("||"));
        setSizes(2, -1);
    }
};

} // namespace os::kernel::expression::logical
