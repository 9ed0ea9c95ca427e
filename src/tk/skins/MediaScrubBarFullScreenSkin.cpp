/*
 * Gives the inherited scrub bar skin the full-screen colour set; parts, layout and the link to the
 * host are unchanged.
 */
#include "tk/skins/MediaScrubBarFullScreenSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(MediaScrubBarFullScreenSkin, "tk.skins::MediaScrubBarFullScreenSkin", b)
{
    b.base<MediaScrubBarSkin>();
}

MediaScrubBarFullScreenSkin::MediaScrubBarFullScreenSkin() : MediaScrubBarSkin(MediaSkinColors::fullScreen()) {}

MediaScrubBarFullScreenSkin::~MediaScrubBarFullScreenSkin() = default;

} // namespace tk
