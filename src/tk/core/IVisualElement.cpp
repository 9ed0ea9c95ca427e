/*
 * Defines the interface's class record with ILayoutElement as its base.
 */
#include "tk/core/IVisualElement.h"

namespace tk {

RT_DEFINE_INTERFACE(IVisualElement, "tk.core::IVisualElement", b)
{
    b.implements<ILayoutElement>();
}

} // namespace tk
