#pragma once

#include "os/kernel/expression/FunctionExpression.h"

namespace os::kernel::expression::functional {

// The sum of its parameters. An aggregate takes one parameter or more.
class SUM : public FunctionExpression {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("sum");

    explicit SUM(const rt::ArrayPtr& parameters = nullptr) : FunctionExpression(NAME, parameters)
    {
        setText(NAME);
        setSizes(1, -1);
    }
};

} // namespace os::kernel::expression::functional
