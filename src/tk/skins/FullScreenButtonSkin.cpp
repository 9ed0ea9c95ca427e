/*
 * Supplies the path of the mark and a default colour set; face, layout and states come from the
 * base class.
 */
#include "tk/skins/FullScreenButtonSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(FullScreenButtonSkin, "tk.skins::FullScreenButtonSkin", b)
{
    b.base<MediaButtonSkin>();
}

FullScreenButtonSkin::FullScreenButtonSkin() : FullScreenButtonSkin(MediaSkinColors::windowed()) {}

FullScreenButtonSkin::FullScreenButtonSkin(const MediaSkinColors& colors) : MediaButtonSkin(colors) {}

FullScreenButtonSkin::~FullScreenButtonSkin() = default;

// Each corner is an L with arms 4 long and 1.5 thick. Coordinates must stay within 0 to 12, the
// box the base class centres.
QString FullScreenButtonSkin::markData(bool /*selected*/) const
{
    // Four corners pointing out, whatever the state.
    return QStringLiteral("M 0 0 L 4 0 L 4 1.5 L 1.5 1.5 L 1.5 4 L 0 4 Z "
                          "M 12 0 L 12 4 L 10.5 4 L 10.5 1.5 L 8 1.5 L 8 0 Z "
                          "M 0 12 L 0 8 L 1.5 8 L 1.5 10.5 L 4 10.5 L 4 12 Z "
                          "M 12 12 L 8 12 L 8 10.5 L 10.5 10.5 L 10.5 8 L 12 8 Z");
}

} // namespace tk
