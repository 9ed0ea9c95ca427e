#pragma once

#include "os/kernel/expression/BooleanOperator.h"
#include "os/kernel/expression/IRelationalOperator.h"

namespace os::kernel::expression {

// A comparison of its operands; editable from construction.
class RelationalOperator : public BooleanOperator, public virtual IRelationalOperator {
    RT_OBJECT
public:
    RelationalOperator();
    ~RelationalOperator() override;
};

} // namespace os::kernel::expression
