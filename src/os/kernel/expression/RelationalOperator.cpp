/*
 * Registers relational operators and makes them editable on construction; operand access,
 * rendering and validation are inherited.
 */
#include "os/kernel/expression/RelationalOperator.h"

#include "rt/core/Class.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(RelationalOperator, "os.kernel.expression::RelationalOperator", b)
{
    b.base<BooleanOperator>().implements<IRelationalOperator>();
}

RelationalOperator::RelationalOperator()
{
    setEditable(true);
}

RelationalOperator::~RelationalOperator() = default;

} // namespace os::kernel::expression
