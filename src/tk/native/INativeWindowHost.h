#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace tk {

class UIComponent;

// Shows components in windows of the operating system, one component a
// window (the framework's native window manager stands on this). A platform
// without separate windows may answer with a stand-in.
class INativeWindowHost {
    RT_INTERFACE
public:
    virtual ~INativeWindowHost() = default;

    // Opens a window showing `content`; a component already shown keeps its window.
    virtual void openWindow(const std::shared_ptr<UIComponent>& content, const QString& title) = 0;
    // Closes the window showing `content` (nothing when none does).
    virtual void closeWindow(const UIComponent* content) = 0;
    // Moves the window to a side of the screen: "left", "right", "top", "bottom" or "middle".
    virtual void dock(const UIComponent* content, const QString& position = QStringLiteral("middle")) = 0;
    virtual bool isOpen(const UIComponent* content) const = 0;
};

using INativeWindowHostPtr = std::shared_ptr<INativeWindowHost>;

} // namespace tk
