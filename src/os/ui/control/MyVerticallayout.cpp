/*
 * Passes each scroll assignment to the toolkit layout and then announces the resulting position to
 * listeners.
 */
#include "os/ui/control/MyVerticallayout.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(MyVerticallayout, "os.ui.control::MyVerticallayout", b)
{
    b.base<tk::VerticalLayout>();
}

MyVerticallayout::MyVerticallayout() = default;

MyVerticallayout::~MyVerticallayout() = default;

void MyVerticallayout::setVerticalScrollPosition(double position)
{
    tk::VerticalLayout::setVerticalScrollPosition(position);
    // The position is read back from the layout, so listeners get what the base setter stored,
    // even if that differs from the argument.
    if (hasEventListener(VERTICAL_SCROLL_POSITION_CHANGED))
        dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(VERTICAL_SCROLL_POSITION_CHANGED,
                                                                rt::Value(verticalScrollPosition())));
}

} // namespace os::ui::control
