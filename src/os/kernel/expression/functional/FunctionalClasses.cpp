/*
 * Registers the aggregate functions as direct kinds of FunctionExpression, adding no properties of
 * their own.
 */
#include "os/kernel/expression/functional/AVG.h"
#include "os/kernel/expression/functional/COUNT.h"
#include "os/kernel/expression/functional/MAX.h"
#include "os/kernel/expression/functional/MIN.h"
#include "os/kernel/expression/functional/SUM.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::functional {

RT_DEFINE_CLASS(SUM, "os.kernel.expression.functional::SUM", b)
{
    b.base<FunctionExpression>();
}

RT_DEFINE_CLASS(AVG, "os.kernel.expression.functional::AVG", b)
{
    b.base<FunctionExpression>();
}

#pragma push_macro("MIN")
#undef MIN
// A macro named MIN could replace the class name in this definition, so it is set aside here and
// restored afterwards.
RT_DEFINE_CLASS(MIN, "os.kernel.expression.functional::MIN", b)
{
    b.base<FunctionExpression>();
}
#pragma pop_macro("MIN")

#pragma push_macro("MAX")
#undef MAX
// Set aside and restored in the same way as MIN.
RT_DEFINE_CLASS(MAX, "os.kernel.expression.functional::MAX", b)
{
    b.base<FunctionExpression>();
}
#pragma pop_macro("MAX")

// The constructor declares a least size of 1, so count(a) has enough parameters, where a plain
// call needs two.
RT_DEFINE_CLASS(COUNT, "os.kernel.expression.functional::COUNT", b)
{
    b.base<FunctionExpression>();
}

} // namespace os::kernel::expression::functional
