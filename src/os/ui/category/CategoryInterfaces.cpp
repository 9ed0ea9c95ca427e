// The class records of this folder's interfaces.
#include "os/ui/category/ICategorizable.h"
#include "os/ui/category/IClassifiableCategorizable.h"
#include "rt/core/Class.h"

namespace os::ui::category {

RT_DEFINE_INTERFACE(ICategorizable, "os.ui.category::ICategorizable", b)
{
    b.implements<domain::IDomainizable>();
}

RT_DEFINE_INTERFACE(IClassifiableCategorizable, "os.ui.category::IClassifiableCategorizable", b)
{
    b.implements<ICategorizable>();
}

} // namespace os::ui::category
