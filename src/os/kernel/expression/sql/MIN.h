#pragma once

#include "os/kernel/expression/functional/MIN.h"
#include "os/kernel/expression/sql/SqlText.h"

// The C library may define MIN as a macro; the class keeps its name.
#pragma push_macro("MIN")
#undef MIN

namespace os::kernel::expression::sql {

// The aggregate MIN written as SQL. It is called only by an aggregate's
// name, whatever its text has been set to.
class MIN : public functional::MIN {
    RT_OBJECT
public:
    explicit MIN(const rt::ArrayPtr& parameters = nullptr) : functional::MIN(parameters)
    {
        setText(QStringLiteral("MIN"));
    }

    QString callName() const override { return SqlText::aggregateName(text()); }
};

} // namespace os::kernel::expression::sql

#pragma pop_macro("MIN")
