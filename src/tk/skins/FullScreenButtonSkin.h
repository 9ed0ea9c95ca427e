#pragma once

#include "tk/skins/MediaButtonSkin.h"

namespace tk {

// The button of a video player that switches full screen (or how the picture
// fills the player): four corners pointing out.
class FullScreenButtonSkin : public MediaButtonSkin {
    RT_OBJECT
public:
    FullScreenButtonSkin();
    ~FullScreenButtonSkin() override;

protected:
    explicit FullScreenButtonSkin(const MediaSkinColors& colors);
    QString markData(bool selected) const override;
};

} // namespace tk
