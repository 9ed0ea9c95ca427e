/*
 * A meta value whose only difference from its base is the class type "return"; name, value, type
 * and XML handling are left to MetaValue.
 */
#include "os/kernel/lang/Return.h"

#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(Return, "os.kernel.lang::Return", b)
{
    b.base<MetaValue>().implements<IReturn>().factory(
        [](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Return>(); });
}

Return::Return(const QString& name, const rt::Value& value, const rt::Value& type) : MetaValue(name, value, type) {}

Return::~Return() = default;

QString Return::classType() const
{
    return RETURN;
}

} // namespace os::kernel::lang
