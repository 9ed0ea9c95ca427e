/*
 * Records ICategorizable for the class registry as an extension of IDomainizable.
 */
#include "os/ui/category/ICategorizable.h"

namespace os::ui::category {

RT_DEFINE_INTERFACE(ICategorizable, "os.ui.category::ICategorizable", b)
{
    b.implements<domain::IDomainizable>();
}

} // namespace os::ui::category
