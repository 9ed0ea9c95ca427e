/*
 * Applies the per-element constraint rules to a whole group, in two passes. Measuring gathers the
 * sizes the elements ask for and hands them to the group; the display pass sizes and places each
 * element in the room given and reports how far the content reaches.
 */
#include "tk/layouts/BasicLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/layouts/ConstraintPlacement.h"

namespace tk {

RT_DEFINE_CLASS(BasicLayout, "tk.layouts::BasicLayout", b)
{
    b.base<LayoutBase>();
}

BasicLayout::BasicLayout() = default;

void BasicLayout::measure()
{
    Group* group = target();
    if (!group)
        return;
    constraintPlacement::Measure gathered;
    const int count = elementCount();
    for (int i = 0; i < count; ++i)
        if (const ILayoutElement* e = elementAt(i); inLayout(e))
            constraintPlacement::measure(*e, gathered);
    // Rounding waits until the loop is done, so fractions of single elements do not add up.
    constraintPlacement::finish(gathered);
    group->setMeasuredWidth(gathered.width);
    group->setMeasuredHeight(gathered.height);
    group->setMeasuredMinWidth(gathered.minWidth);
    group->setMeasuredMinHeight(gathered.minHeight);
}

void BasicLayout::updateDisplayList(double width, double height)
{
    Group* group = target();
    if (!group)
        return;
    // Starting at 0 keeps the content size from going negative when elements end left of or above
    // the origin.
    double maxX = 0;
    double maxY = 0;
    const int count = elementCount();
    for (int i = 0; i < count; ++i) {
        ILayoutElement* e = elementAt(i);
        if (!inLayout(e))
            continue;
        const QPointF end = constraintPlacement::place(*e, width, height);
        maxX = std::max(maxX, end.x());
        maxY = std::max(maxY, end.y());
    }
    group->setContentSize(std::ceil(maxX), std::ceil(maxY));
}

} // namespace tk
