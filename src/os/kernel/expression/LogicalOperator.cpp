/*
 * Gives logical operators their own validation and makes them editable.
 */
#include "os/kernel/expression/LogicalOperator.h"

#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(LogicalOperator, "os.kernel.expression::LogicalOperator", b)
{
    b.base<BooleanOperator>().implements<ILogicalOperator>();
}

LogicalOperator::LogicalOperator()
{
    setEditable(true);
}

LogicalOperator::~LogicalOperator() = default;

// Replaces the operand check of Operator, which wants a child at the offset: with offset 1, a
// single condition at position 0 would not meet it.
bool LogicalOperator::validate(const rt::ArrayPtr& invalid)
{
    if (children()->length() == 0)
        return invalidate(NO_CONDITION, invalid);
    return validateChildren(invalid);
}

} // namespace os::kernel::expression
