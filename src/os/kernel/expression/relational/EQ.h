#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::relational {

// Equality of its operands. Two operands exactly.
class EQ : public RelationalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("eq");

    EQ()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("=="));
        setSizes(2, 2);
    }
};

} // namespace os::kernel::expression::relational
