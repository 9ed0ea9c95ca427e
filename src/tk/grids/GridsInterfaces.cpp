// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "tk/grids/IGridVisualElement.h"

namespace tk {

RT_DEFINE_INTERFACE(IGridVisualElement, "tk.grids::IGridVisualElement", b) {}

} // namespace tk
