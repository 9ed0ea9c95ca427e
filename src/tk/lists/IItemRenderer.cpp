/*
 * Registers the item renderer interface, with IDataRenderer as its base contract.
 */
#include "tk/lists/IItemRenderer.h"

namespace tk {

RT_DEFINE_INTERFACE(IItemRenderer, "tk.lists::IItemRenderer", b)
{
    b.implements<IDataRenderer>();
}

} // namespace tk
