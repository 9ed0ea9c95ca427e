#pragma once

#include "os/kernel/expression/functional/SUM.h"
#include "os/kernel/expression/sql/SqlText.h"

namespace os::kernel::expression::sql {

// The aggregate SUM written as SQL. It is called only by an aggregate's
// name, whatever its text has been set to.
class SUM : public functional::SUM {
    RT_OBJECT
public:
    explicit SUM(const rt::ArrayPtr& parameters = nullptr) : functional::SUM(parameters)
    {
        setText(QStringLiteral("SUM"));
    }

    QString callName() const override { return SqlText::aggregateName(text()); }
};

} // namespace os::kernel::expression::sql
