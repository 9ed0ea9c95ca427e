/*
 * Adds scroll reporting to the toolkit's vertical layout, so that listeners can follow both the
 * position and the range of rows in view.
 */
#include "os/ui/control/ScrollerAwareVerticalLayout.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ScrollerAwareVerticalLayout, "os.ui.control::ScrollerAwareVerticalLayout", b)
{
    b.base<tk::VerticalLayout>();
}

ScrollerAwareVerticalLayout::ScrollerAwareVerticalLayout() = default;

ScrollerAwareVerticalLayout::~ScrollerAwareVerticalLayout() = default;

void ScrollerAwareVerticalLayout::setVerticalScrollPosition(double position)
{
    // Must come first: the indices and the position read below describe the layout after the move.
    tk::VerticalLayout::setVerticalScrollPosition(position);
    if (!hasEventListener(VERTICAL_SCROLL_POSITION_CHANGED))
        return;
    const auto inView = rt::PlainObject::create({{QStringLiteral("firstIndexInView"), firstIndexInView()},
                                                 {QStringLiteral("lastIndexInView"), lastIndexInView()}});
    // The position is read back from the layout, so listeners receive the value it holds, not the
    // argument.
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(VERTICAL_SCROLL_POSITION_CHANGED,
                                                            rt::Value(verticalScrollPosition()), rt::Value(inView)));
}

} // namespace os::ui::control
