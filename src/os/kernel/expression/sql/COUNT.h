#pragma once

#include "os/kernel/expression/functional/COUNT.h"
#include "os/kernel/expression/sql/SqlText.h"

namespace os::kernel::expression::sql {

// The aggregate COUNT written as SQL. It is called only by an aggregate's
// name, whatever its text has been set to.
class COUNT : public functional::COUNT {
    RT_OBJECT
public:
    explicit COUNT(const rt::ArrayPtr& parameters = nullptr) : functional::COUNT(parameters)
    {
        setText(QStringLiteral("COUNT"));
    }

    QString callName() const override { return SqlText::aggregateName(text()); }
};

} // namespace os::kernel::expression::sql
