#pragma once

#include "rt/events/Listener.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace rt {
class IEventDispatcher;
}
namespace tk {
class UIComponent;
}

namespace os::ui::media {

// What the players of this layer (MediaPlayer, UiMediaDisplay) do alike.
class PlayerSupport {
public:
    PlayerSupport() = delete;

    // Runs `stop`; a failure is logged as "MediaPlayer.stop: " and the error, and goes no further.
    static void stopLogged(const std::function<void()>& stop);
    // Adds (on) or removes the listeners of the toolkit player's events.
    static void listen(rt::IEventDispatcher& player, bool on,
                       std::initializer_list<std::pair<QString, rt::Listener>> listeners);
    // The component to show in: the one held, or, on the first read while
    // none was set, the top-level application (held weakly: the display list keeps it).
    static std::shared_ptr<tk::UIComponent> container(std::weak_ptr<tk::UIComponent>& held, bool& taken);
};

} // namespace os::ui::media
