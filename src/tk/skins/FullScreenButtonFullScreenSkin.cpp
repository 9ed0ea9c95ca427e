/*
 * Passes the full-screen colour set to the inherited button skin, which does all the drawing; only
 * the colours differ from the windowed button.
 */
#include "tk/skins/FullScreenButtonFullScreenSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(FullScreenButtonFullScreenSkin, "tk.skins::FullScreenButtonFullScreenSkin", b)
{
    b.base<FullScreenButtonSkin>();
}

FullScreenButtonFullScreenSkin::FullScreenButtonFullScreenSkin() : FullScreenButtonSkin(MediaSkinColors::fullScreen())
{
}

FullScreenButtonFullScreenSkin::~FullScreenButtonFullScreenSkin() = default;

} // namespace tk
