#pragma once

#include "tk/skins/PlayPauseButtonSkin.h"

namespace tk {

// The play/pause toggle in the colours of a full-screen player: white on a
// translucent face.
class PlayPauseButtonFullScreenSkin : public PlayPauseButtonSkin {
    RT_OBJECT
public:
    PlayPauseButtonFullScreenSkin();
    ~PlayPauseButtonFullScreenSkin() override;
};

} // namespace tk
