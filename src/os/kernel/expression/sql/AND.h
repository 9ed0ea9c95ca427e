#pragma once

#include "os/kernel/expression/logical/AND.h"

namespace os::kernel::expression::sql {

// The logical AND written as SQL.
class AND : public logical::AND {
    RT_OBJECT
public:
    AND() { setText(QStringLiteral("AND")); }
};

} // namespace os::kernel::expression::sql
