#include "tk/IItemRenderer.h"

namespace tk {

RT_DEFINE_INTERFACE(IItemRenderer, "tk.components::IItemRenderer", b)
{
    b.implements<IDataRenderer>();
}

} // namespace tk
