#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::relational {

// Its left operand less than or equal to its right. Two operands exactly.
class LTE : public RelationalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("lte");

    LTE()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("<="));
        setSizes(2, 2);
    }
};

} // namespace os::kernel::expression::relational
