/*
 * A node for conjunction: the constructor sets the classification, the "&&" text and a minimum of
 * two operands, with -1 leaving the maximum open.
 */
#pragma once

#include "os/kernel/expression/LogicalOperator.h"

namespace os::kernel::expression::logical {

// True when every condition is.
class AND : public LogicalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("and");

    AND()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("&&"));
        setSizes(2, -1);
    }
};

} // namespace os::kernel::expression::logical
