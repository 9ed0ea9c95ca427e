#pragma once

#include "os/ui/mvc/view/IDataRenderer.h"
#include "tk/lists/IItemRenderer.h"

namespace os::ui::mvc::view {

// A row of a list: a data renderer with the state the list gives its rows
// (index, label, selection, caret, dragging).
class IItemRenderer : public virtual IDataRenderer, public tk::IItemRenderer {
    RT_INTERFACE
};

} // namespace os::ui::mvc::view
