/*
 * Records IClassifiableCategorizable for the class registry as an extension of ICategorizable.
 */
#include "os/ui/category/IClassifiableCategorizable.h"

namespace os::ui::category {

RT_DEFINE_INTERFACE(IClassifiableCategorizable, "os.ui.category::IClassifiableCategorizable", b)
{
    b.implements<ICategorizable>();
}

} // namespace os::ui::category
