#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::relational {

// Its left operand less than its right. Two operands exactly.
class LT : public RelationalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("lt");

    LT()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("<"));
        setSizes(2, 2);
    }
};

} // namespace os::kernel::expression::relational
