#pragma once

#include "os/kernel/expression/functional/MAX.h"
#include "os/kernel/expression/sql/SqlText.h"

// The C library may define MAX as a macro; the class keeps its name.
#pragma push_macro("MAX")
#undef MAX

namespace os::kernel::expression::sql {

// The aggregate MAX written as SQL. It is called only by an aggregate's
// name, whatever its text has been set to.
class MAX : public functional::MAX {
    RT_OBJECT
public:
    explicit MAX(const rt::ArrayPtr& parameters = nullptr) : functional::MAX(parameters)
    {
        setText(QStringLiteral("MAX"));
    }

    QString callName() const override { return SqlText::aggregateName(text()); }
};

} // namespace os::kernel::expression::sql

#pragma pop_macro("MAX")
