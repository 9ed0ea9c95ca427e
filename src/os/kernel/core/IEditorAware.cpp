/*
 * Gives the editor holder interface its runtime type name; no parents declared.
 */
#include "os/kernel/core/IEditorAware.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IEditorAware, "os.kernel.core::IEditorAware", b) {}

} // namespace os::kernel::core
