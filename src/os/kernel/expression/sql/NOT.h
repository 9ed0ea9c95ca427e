#pragma once

#include "os/kernel/expression/logical/NOT.h"

namespace os::kernel::expression::sql {

// The logical NOT written as SQL.
class NOT : public logical::NOT {
    RT_OBJECT
public:
    NOT() { setText(QStringLiteral("NOT")); }
};

} // namespace os::kernel::expression::sql
