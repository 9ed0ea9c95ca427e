#pragma once

#include "tk/skins/Skin.h"

namespace os::ui::control::audio::view {

// The look of the scrub bar's track: a grey rounded bar 4 units high,
// centred in the skin's height (one group of drawn shapes). States "up",
// "down", "over" and "disabled" (half opacity).
class ScrubBarTrackSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double BAR_HEIGHT = 4;

    ScrubBarTrackSkin();
    ~ScrubBarTrackSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
};

} // namespace os::ui::control::audio::view
