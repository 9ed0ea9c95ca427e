/*
 * Describes the domain record's interface as a hierarchical object's extension.
 */
#include "os/ui/domain/IDomainizable.h"

namespace os::ui::domain {

RT_DEFINE_INTERFACE(IDomainizable, "os.ui.domain::IDomainizable", b)
{
    b.implements<kernel::lang::IHierarchicalObject>();
}

} // namespace os::ui::domain
