#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::relational {

// Its left operand greater than or equal to its right. Two operands exactly.
class GTE : public RelationalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("gte");

    GTE()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral(">="));
        setSizes(2, 2);
    }
};

} // namespace os::kernel::expression::relational
