#pragma once

#include "os/kernel/expression/FunctionExpression.h"

namespace os::kernel::expression::functional {

// The count of its parameters. An aggregate takes one parameter or more.
class COUNT : public FunctionExpression {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("count");

    explicit COUNT(const rt::ArrayPtr& parameters = nullptr) : FunctionExpression(NAME, parameters)
    {
        setText(NAME);
        setSizes(1, -1);
    }
};

} // namespace os::kernel::expression::functional
