#pragma once

#include "tk/skins/VolumeBarSkin.h"

namespace tk {

// The volume bar in the colours of a full-screen player: white on a
// translucent track.
class VolumeBarFullScreenSkin : public VolumeBarSkin {
    RT_OBJECT
public:
    VolumeBarFullScreenSkin();
    ~VolumeBarFullScreenSkin() override;
};

} // namespace tk
