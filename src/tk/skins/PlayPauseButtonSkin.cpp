/*
 * Chooses the path of a media button's mark by its selected flag, in the windowed colours unless a
 * derived class passes others.
 */
#include "tk/skins/PlayPauseButtonSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(PlayPauseButtonSkin, "tk.skins::PlayPauseButtonSkin", b)
{
    b.base<MediaButtonSkin>();
}

PlayPauseButtonSkin::PlayPauseButtonSkin() : PlayPauseButtonSkin(MediaSkinColors::windowed()) {}

PlayPauseButtonSkin::PlayPauseButtonSkin(const MediaSkinColors& colors) : MediaButtonSkin(colors) {}

PlayPauseButtonSkin::~PlayPauseButtonSkin() = default;

// Both marks start at x = 2 and are 12 high; the bars are 3 wide with a gap of 2.
QString PlayPauseButtonSkin::markData(bool selected) const
{
    // Selected is playing: the pause bars; else the play triangle.
    return selected ? QStringLiteral("M 2 0 L 5 0 L 5 12 L 2 12 Z M 7 0 L 10 0 L 10 12 L 7 12 Z")
                    : QStringLiteral("M 2 0 L 11 6 L 2 12 Z");
}

} // namespace tk
