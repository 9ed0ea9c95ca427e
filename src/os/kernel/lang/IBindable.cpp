#include "os/kernel/lang/IBindable.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IBindable, "os.kernel.lang::IBindable", b)
{
    // Every property, whatever its name, is announced by "propertyChange".
    b.implements<IProxy>().classAnnotation(QStringLiteral("Bindable"));
}

} // namespace os::kernel::lang
