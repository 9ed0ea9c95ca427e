#pragma once

#include "os/kernel/expression/functional/AVG.h"
#include "os/kernel/expression/sql/SqlText.h"

namespace os::kernel::expression::sql {

// The aggregate AVG written as SQL. It is called only by an aggregate's
// name, whatever its text has been set to.
class AVG : public functional::AVG {
    RT_OBJECT
public:
    explicit AVG(const rt::ArrayPtr& parameters = nullptr) : functional::AVG(parameters)
    {
        setText(QStringLiteral("AVG"));
    }

    QString callName() const override { return SqlText::aggregateName(text()); }
};

} // namespace os::kernel::expression::sql
