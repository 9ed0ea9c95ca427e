/*
 * Opens the toolkit display's inner player and container to other code and to the class registry,
 * adding no behaviour of its own.
 */
#include "os/ui/control/audio/UiVideoDisplay.h"

#include "rt/core/Class.h"

namespace os::ui::control::audio {

RT_DEFINE_CLASS(UiVideoDisplay, "os.ui.control.audio::UiVideoDisplay", b)
{
    b.base<tk::VideoDisplay>()
        .property("mediaPlayer", &UiVideoDisplay::mediaPlayer)
        .property("mediaContainer", &UiVideoDisplay::mediaContainer);
}

UiVideoDisplay::UiVideoDisplay() = default;
UiVideoDisplay::~UiVideoDisplay() = default;

} // namespace os::ui::control::audio
