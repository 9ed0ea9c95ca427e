#pragma once

#include "os/kernel/expression/logical/OR.h"

namespace os::kernel::expression::sql {

// The logical OR written as SQL.
class OR : public logical::OR {
    RT_OBJECT
public:
    OR() { setText(QStringLiteral("OR")); }
};

} // namespace os::kernel::expression::sql
