/*
 * Registers the relational operators with the runtime's class system, each with RelationalOperator
 * as its base and with no properties added at this level.
 */
#include "os/kernel/expression/relational/EQ.h"
#include "os/kernel/expression/relational/GT.h"
#include "os/kernel/expression/relational/GTE.h"
#include "os/kernel/expression/relational/LT.h"
#include "os/kernel/expression/relational/LTE.h"
#include "os/kernel/expression/relational/NEQ.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::relational {

// The registered string spells out the namespace and the class by hand, so moving or renaming a
// class means changing its string as well.
RT_DEFINE_CLASS(EQ, "os.kernel.expression.relational::EQ", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(NEQ, "os.kernel.expression.relational::NEQ", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(GT, "os.kernel.expression.relational::GT", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(GTE, "os.kernel.expression.relational::GTE", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(LT, "os.kernel.expression.relational::LT", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(LTE, "os.kernel.expression.relational::LTE", b)
{
    b.base<RelationalOperator>();
}

} // namespace os::kernel::expression::relational
