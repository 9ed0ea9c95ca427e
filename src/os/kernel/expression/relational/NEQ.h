#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::relational {

// Inequality of its operands. Two operands exactly.
class NEQ : public RelationalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("neq");

    NEQ()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("!="));
        setSizes(2, 2);
    }
};

} // namespace os::kernel::expression::relational
