#pragma once

#include "tk/skins/MediaButtonSkin.h"

namespace tk {

// The play/pause toggle of a video player's controls: the play triangle, and
// while selected (playing) the two pause bars.
class PlayPauseButtonSkin : public MediaButtonSkin {
    RT_OBJECT
public:
    PlayPauseButtonSkin();
    ~PlayPauseButtonSkin() override;

protected:
    explicit PlayPauseButtonSkin(const MediaSkinColors& colors);
    QString markData(bool selected) const override;
};

} // namespace tk
