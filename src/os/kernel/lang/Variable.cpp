/*
 * Registers the class with the runtime under its qualified name, using a factory that ignores its
 * arguments and builds with the defaults, and supplies the variable's type name.
 */
#include "os/kernel/lang/Variable.h"

#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(Variable, "os.kernel.lang::Variable", b)
{
    b.base<MetaValue>().implements<IVariable>().factory(
        [](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Variable>(); });
}

Variable::Variable(const QString& name, const rt::Value& value, const rt::Value& type) : MetaValue(name, value, type) {}

Variable::~Variable() = default;

QString Variable::classType() const
{
    return VARIABLE;
}

} // namespace os::kernel::lang
