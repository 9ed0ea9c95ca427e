#pragma once

#include "os/ui/window/IWindow.h"
#include "rt/events/IEventDispatcher.h"

namespace os::ui::window {

// Shows views in windows of the operating system; Surface::windowManager()
// is the platform's. A window it opens is an IWindow that is no title window
// and holds the view as its first element and owned child, so that the view
// manager hands the close of either back to close().
class IWindowManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    static inline const QString DOCK_MIDDLE = QStringLiteral("middle");

    // Shows the view, as it is given, in a new native window and answers the window.
    virtual IWindowPtr open(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                            const rt::Value& context = rt::Value::null(),
                            const rt::Value& home = rt::Value::null()) = 0;
    // Closes the native window that shows the view (the window itself or its content).
    virtual void close(const rt::Value& view) = 0;
    virtual void dock(const rt::Value& view, const QString& position = DOCK_MIDDLE) = 0;
};

using IWindowManagerPtr = std::shared_ptr<IWindowManager>;

} // namespace os::ui::window
