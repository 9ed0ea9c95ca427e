/*
 * Registers the row-named properties of a top-to-bottom LinearLayout and works out how much
 * content remains below the window.
 */
#include "tk/layouts/VerticalLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"

namespace tk {

RT_DEFINE_CLASS(VerticalLayout, "tk.layouts::VerticalLayout", b)
{
    b.base<LinearLayout>()
        .property("rowHeight", &VerticalLayout::rowHeight, &VerticalLayout::setRowHeight)
        .property("variableRowHeight", &VerticalLayout::variableRowHeight, &VerticalLayout::setVariableRowHeight)
        .property("requestedRowCount", &VerticalLayout::requestedRowCount, &VerticalLayout::setRequestedRowCount);
}

VerticalLayout::VerticalLayout() : LinearLayout(true) {}

double VerticalLayout::verticalScrollDistanceToEnd() const
{
    const Group* group = target();
    // Content 500 high, scrolled to 150 in a group 200 high, leaves 150; scrolled past the end the
    // answer is 0, not negative.
    return group ? std::max(0.0, group->contentHeight() - verticalScrollPosition() - group->height()) : 0;
}

} // namespace tk
