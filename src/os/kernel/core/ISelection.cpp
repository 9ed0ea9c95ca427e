/*
 * Registers the selection interface as a list and marks the whole type bindable.
 */
#include "os/kernel/core/ISelection.h"

#include "rt/core/Class.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(ISelection, "os.kernel.core::ISelection", b)
{
    b.implements<rt::IList>().classAnnotation(QStringLiteral("Bindable"));
}

} // namespace os::kernel::core
