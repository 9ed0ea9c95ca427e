/*
 * Static helpers for players: stopping with errors logged, switching a list of listeners on or
 * off, and finding a container on first need. The container's state stays with the caller, who
 * passes it in by reference.
 */
#include "os/ui/media/PlayerSupport.h"

#include "rt/core/Error.h"
#include "rt/events/IEventDispatcher.h"
#include "rt/log/Logger.h"
#include "tk/core/Application.h"

namespace os::ui::media {

void PlayerSupport::stopLogged(const std::function<void()>& stop)
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("MediaPlayer"));
    // rt::Error is caught first, so its own toString() is logged even if it is also a
    // std::exception.
    try {
        stop();
    } catch (const rt::Error& error) {
        log.error(QStringLiteral("MediaPlayer.stop: {0}"), error.toString());
    } catch (const std::exception& error) {
        log.error(QStringLiteral("MediaPlayer.stop: {0}"), QString::fromUtf8(error.what()));
    }
}

void PlayerSupport::listen(rt::IEventDispatcher& player, bool on,
                           std::initializer_list<std::pair<QString, rt::Listener>> listeners)
{
    for (const auto& [type, listener] : listeners) {
        if (on)
            player.addEventListener(type, listener);
        else
            player.removeEventListener(type, listener);
    }
}

std::shared_ptr<tk::UIComponent> PlayerSupport::container(std::weak_ptr<tk::UIComponent>& held, bool& taken)
{
    if (!taken) {
        // The flag, not the pointer, marks the lookup as done: an application that was absent or
        // has since gone gives null and is not looked up again.
        taken = true;
        held = tk::Application::topLevelApplication();
    }
    return held.lock();
}

} // namespace os::ui::media
