/*
 * Reuses the whole volume bar skin and changes only the colour set, which it hands to the
 * protected VolumeBarSkin constructor.
 */
#include "tk/skins/VolumeBarFullScreenSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(VolumeBarFullScreenSkin, "tk.skins::VolumeBarFullScreenSkin", b)
{
    b.base<VolumeBarSkin>();
}

VolumeBarFullScreenSkin::VolumeBarFullScreenSkin() : VolumeBarSkin(MediaSkinColors::fullScreen()) {}

VolumeBarFullScreenSkin::~VolumeBarFullScreenSkin() = default;

} // namespace tk
