#pragma once

#include "os/kernel/expression/RelationalOperator.h"

namespace os::kernel::expression::sql {

// A failed pattern match of its left operand against its right.
class NOT_LIKE : public RelationalOperator {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("notLike");

    NOT_LIKE()
    {
        setClassification(CLASSIFICATION);
        setText(QStringLiteral("NOT LIKE"));
        setSizes(2, 2);
    }
};

} // namespace os::kernel::expression::sql
