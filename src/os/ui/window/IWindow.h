#pragma once

#include "os/ui/mvc/view/IContent.h"

namespace os::ui::window {

// A content shown in a window of its own, in the application (a title
// window in the pop-up layer) or on the desktop (a native window): its
// title, and a close that asks whoever shows it to take it away.
class IWindow : public virtual mvc::view::IContent {
    RT_INTERFACE
public:
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void close() = 0;
};

using IWindowPtr = std::shared_ptr<IWindow>;

} // namespace os::ui::window
