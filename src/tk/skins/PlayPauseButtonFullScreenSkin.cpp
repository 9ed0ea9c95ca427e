/*
 * Passes the full-screen colours to the base constructor and inherits all other behaviour, the
 * play and pause marks included.
 */
#include "tk/skins/PlayPauseButtonFullScreenSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(PlayPauseButtonFullScreenSkin, "tk.skins::PlayPauseButtonFullScreenSkin", b)
{
    b.base<PlayPauseButtonSkin>();
}

PlayPauseButtonFullScreenSkin::PlayPauseButtonFullScreenSkin() : PlayPauseButtonSkin(MediaSkinColors::fullScreen()) {}

PlayPauseButtonFullScreenSkin::~PlayPauseButtonFullScreenSkin() = default;

} // namespace tk
