// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "tk/lists/IItemRenderer.h"
#include "tk/lists/IItemRendererOwner.h"

namespace tk {

RT_DEFINE_INTERFACE(IItemRenderer, "tk.lists::IItemRenderer", b)
{
    b.implements<IDataRenderer>();
}

RT_DEFINE_INTERFACE(IItemRendererOwner, "tk.lists::IItemRendererOwner", b) {}

} // namespace tk
