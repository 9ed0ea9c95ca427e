/*
 * A scroller skin that fills its bounds with opaque black when focus capture begins and wipes the
 * drawing when it ends. The calls belong in pairs, or the rectangle stays on screen.
 */
#include "os/mobile/template/flat/InvisibleBorderScrollerSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"

namespace os::mobile::template_::flat {

RT_DEFINE_CLASS(InvisibleBorderScrollerSkin, "os.mobile.template.flat::InvisibleBorderScrollerSkin", b)
{
    b.base<tk::ScrollerSkin>();
}

InvisibleBorderScrollerSkin::InvisibleBorderScrollerSkin() = default;

InvisibleBorderScrollerSkin::~InvisibleBorderScrollerSkin() = default;

bool InvisibleBorderScrollerSkin::beginFocusCapture()
{
    const bool changed = tk::ScrollerSkin::beginFocusCapture();
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    return changed;
}

bool InvisibleBorderScrollerSkin::endFocusCapture()
{
    const bool changed = tk::ScrollerSkin::endFocusCapture();
    // This empties the skin's whole graphics, so other drawing kept there would go too.
    graphics().clear();
    return changed;
}

} // namespace os::mobile::template_::flat
