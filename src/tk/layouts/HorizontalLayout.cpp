/*
 * Sets up the shared linear layout with a horizontal stacking direction and publishes its
 * major-size settings under column names.
 */
#include "tk/layouts/HorizontalLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"

namespace tk {

RT_DEFINE_CLASS(HorizontalLayout, "tk.layouts::HorizontalLayout", b)
{
    b.base<LinearLayout>()
        .property("columnWidth", &HorizontalLayout::columnWidth, &HorizontalLayout::setColumnWidth)
        .property("variableColumnWidth", &HorizontalLayout::variableColumnWidth,
                  &HorizontalLayout::setVariableColumnWidth)
        .property("requestedColumnCount", &HorizontalLayout::requestedColumnCount,
                  &HorizontalLayout::setRequestedColumnCount);
}

HorizontalLayout::HorizontalLayout() : LinearLayout(false) {}

// Content 500 wide in a group 200 wide, scrolled to 120, leaves 180. A position beyond the end
// gives 0, as does a layout without a target.
double HorizontalLayout::horizontalScrollDistanceToEnd() const
{
    const Group* group = target();
    return group ? std::max(0.0, group->contentWidth() - horizontalScrollPosition() - group->width()) : 0;
}

} // namespace tk
