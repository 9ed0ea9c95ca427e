#pragma once

#include "os/kernel/expression/FunctionExpression.h"

// The C library may define MIN as a macro; the class keeps its name.
#pragma push_macro("MIN")
#undef MIN

namespace os::kernel::expression::functional {

// The least of its parameters. An aggregate takes one parameter or more.
class MIN : public FunctionExpression {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("min");

    explicit MIN(const rt::ArrayPtr& parameters = nullptr) : FunctionExpression(NAME, parameters)
    {
        setText(NAME);
        setSizes(1, -1);
    }
};

} // namespace os::kernel::expression::functional

#pragma pop_macro("MIN")
