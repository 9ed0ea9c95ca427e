#pragma once

#include "tk/skins/MediaScrubBarSkin.h"

namespace tk {

// The scrub bar in the colours of a full-screen player: white on a
// translucent track.
class MediaScrubBarFullScreenSkin : public MediaScrubBarSkin {
    RT_OBJECT
public:
    MediaScrubBarFullScreenSkin();
    ~MediaScrubBarFullScreenSkin() override;
};

} // namespace tk
