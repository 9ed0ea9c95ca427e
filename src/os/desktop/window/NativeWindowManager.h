#pragma once

#include "os/ui/window/IWindowManager.h"
#include "rt/events/EventDispatcher.h"

#include <vector>

namespace os::desktop::window {

class NativeWindow;

// The desktop's window manager, which the application context names for
// "windowManager": each view it opens gets a NativeWindow on a top-level
// stage window of its own (Qt's offscreen platform when there is no display).
// It keeps the windows it shows until they are closed, and dismisses those
// still shown when it goes.
//
// close() takes a window or its content view. It dismisses the window (its
// top-level window goes away and it raises "close"); when the window itself
// was handed over, that "close" is raised again by the content view, which
// the view manager has told nothing yet, so either way the view hears one
// "close". A window it does not show, or shows no more, is left alone.
// dock() has no use on the desktop and does nothing.
class NativeWindowManager : public rt::EventDispatcher, public virtual ui::window::IWindowManager {
    RT_OBJECT
public:
    NativeWindowManager();
    ~NativeWindowManager() override;

    // Data, context and home go to the view, like the view manager gives them
    // to its own windows' views, when it declares them.
    ui::window::IWindowPtr open(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                                const rt::Value& context = rt::Value::null(),
                                const rt::Value& home = rt::Value::null()) override;
    void close(const rt::Value& view) override;
    void dock(const rt::Value& view, const QString& position = DOCK_MIDDLE) override;

    // The windows shown, oldest first.
    const std::vector<std::shared_ptr<NativeWindow>>& windows() const { return m_windows; }

private:
    std::vector<std::shared_ptr<NativeWindow>> m_windows;
};

} // namespace os::desktop::window
