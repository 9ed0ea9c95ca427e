// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "tk/core/IDataRenderer.h"
#include "tk/core/IDeferredContentOwner.h"
#include "tk/core/IVisualElement.h"

namespace tk {

RT_DEFINE_INTERFACE(IDataRenderer, "tk.core::IDataRenderer", b) {}

RT_DEFINE_INTERFACE(IDeferredContentOwner, "tk.core::IDeferredContentOwner", b) {}

RT_DEFINE_INTERFACE(IVisualElement, "tk.core::IVisualElement", b)
{
    b.implements<ILayoutElement>();
}

} // namespace tk
