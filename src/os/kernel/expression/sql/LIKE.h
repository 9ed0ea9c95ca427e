#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::sql {

// A pattern match of its left operand against its right.
class LIKE : public RelationalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("like");

    LIKE()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("LIKE"));
        setSizes(2, 2);
    }
};

} // namespace os::kernel::expression::sql
