#pragma once

#include "tk/skins/MediaBarSkin.h"

namespace tk {

// The look of a video player's scrub bar: the track ("track"), the loaded
// range ("loadedRangeArea") and the played part ("playedArea") over it and
// the thumb ("thumb"); the bar places the last three for its values at the
// end of every layout pass of the skin.
class MediaScrubBarSkin : public MediaBarSkin {
    RT_OBJECT
public:
    MediaScrubBarSkin();
    ~MediaScrubBarSkin() override;

protected:
    explicit MediaScrubBarSkin(const MediaSkinColors& colors);

    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

} // namespace tk
