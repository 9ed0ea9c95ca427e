#pragma once

#include "tk/core/UIComponent.h"

namespace os::ui::control::audio {

// The application's video display, which the home screen places. It will
// expose its inner media player; until the media subsystem brings one,
// `mediaPlayer` is none.
class UiVideoDisplay : public tk::UIComponent {
    RT_OBJECT
public:
    UiVideoDisplay();
    ~UiVideoDisplay() override;

    rt::Value mediaPlayer() const { return rt::Value::null(); }
};

using UiVideoDisplayPtr = std::shared_ptr<UiVideoDisplay>;

} // namespace os::ui::control::audio
