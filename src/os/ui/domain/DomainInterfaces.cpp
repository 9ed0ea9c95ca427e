// The class records of this folder's interfaces.
#include "os/ui/domain/IClassifiableDomainizable.h"
#include "os/ui/domain/IDomainizable.h"
#include "rt/core/Class.h"

namespace os::ui::domain {

RT_DEFINE_INTERFACE(IClassifiableDomainizable, "os.ui.domain::IClassifiableDomainizable", b)
{
    b.implements<IDomainizable>();
}

RT_DEFINE_INTERFACE(IDomainizable, "os.ui.domain::IDomainizable", b)
{
    b.implements<kernel::lang::IHierarchicalObject>();
}

} // namespace os::ui::domain
