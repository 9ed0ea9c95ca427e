#pragma once

#include "os/ui/mvc/view/IRendererOwner.h"
#include "tk/lists/IItemRendererOwner.h"

namespace os::ui::mvc::view {

// A list that owns its rows' renderers: the toolkit's side of rendering (it
// sets every row up) with the framework's queries about each row's item.
class IItemRendererOwner : public virtual IRendererOwner, public virtual tk::IItemRendererOwner {
    RT_INTERFACE
};

} // namespace os::ui::mvc::view
