#pragma once

#include "os/kernel/expression/FunctionExpression.h"

// The C library may define MAX as a macro; the class keeps its name.
#pragma push_macro("MAX")
#undef MAX

namespace os::kernel::expression::functional {

// The greatest of its parameters. An aggregate takes one parameter or more.
class MAX : public FunctionExpression {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("max");

    explicit MAX(const rt::ArrayPtr& parameters = nullptr) : FunctionExpression(NAME, parameters)
    {
        setText(NAME);
        setSizes(1, -1);
    }
};

} // namespace os::kernel::expression::functional

#pragma pop_macro("MAX")
