#pragma once

#include "tk/skins/MediaBarSkin.h"

namespace tk {

class MouseEvent;

// The look of a video player's volume bar: the track filled up to the
// volume (empty while muted) with the thumb at its end. A press on the bar
// sets the volume under the pointer, as a change by the user.
class VolumeBarSkin : public MediaBarSkin {
    RT_OBJECT
public:
    VolumeBarSkin();
    ~VolumeBarSkin() override;

protected:
    explicit VolumeBarSkin(const MediaSkinColors& colors);

    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void pressed(const std::shared_ptr<MouseEvent>& event);
};

} // namespace tk
