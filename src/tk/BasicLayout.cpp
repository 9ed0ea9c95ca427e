/*
 * Sizes and places the children of a group from offsets to its edges, centre and baseline, where
 * NaN means not set. measure derives the group's measured and minimum size from what the children
 * prefer. updateDisplayList goes the other way with the size the group was given: it works out a
 * size for each child in the layout, hands it over, reads back the size taken and derives the
 * position from that. Both do nothing without a target group.
 */
#include "tk/BasicLayout.h"

#include "rt/Class.h"
#include "tk/Group.h"

namespace tk {

RT_DEFINE_CLASS(BasicLayout, "tk.layouts::BasicLayout", b)
{
    b.base<LayoutBase>();
}

namespace {
bool set(double v)
{
    return !std::isnan(v);
}

// Halves go up, towards positive infinity.
double roundHalfUp(double v)
{
    // For example -2.5 gives -2, where std::round would give -3.
    return std::floor(v + 0.5);
}

struct Edges {
    double left, right, top, bottom, hCenter, vCenter, baseline;
    explicit Edges(const ILayoutElement& e)
        : left(e.constraintOffset(Constraint::Left)),
          right(e.constraintOffset(Constraint::Right)),
          top(e.constraintOffset(Constraint::Top)),
          bottom(e.constraintOffset(Constraint::Bottom)),
          hCenter(e.constraintOffset(Constraint::HorizontalCenter)),
          vCenter(e.constraintOffset(Constraint::VerticalCenter)),
          baseline(e.constraintOffset(Constraint::Baseline))
    {
    }
};
} // namespace

BasicLayout::BasicLayout() = default;

void BasicLayout::measure()
{
    Group* group = target();
    if (!group)
        return;
    double width = 0;
    double height = 0;
    double minWidth = 0;
    double minHeight = 0;
    const int count = elementCount();
    for (int i = 0; i < count; ++i) {
        ILayoutElement* e = elementAt(i);
        if (!inLayout(e))
            continue;
        const Edges c(*e);
        double ox;
        // The room needed beside the element's own width. An offset from the centre counts twice:
        // with hCenter 10 and a width of 100 the group needs 120, where centring gives x = 20 and
        // a right edge of 120.
        if (set(c.left) && set(c.right))
            ox = c.left + c.right;
        else if (set(c.hCenter))
            ox = 2 * std::abs(c.hCenter);
        else if (set(c.left) || set(c.right))
            ox = set(c.left) ? c.left : c.right;
        else
            ox = e->getBoundsXAtSize(NaN, NaN);

        double oy;
        if (set(c.top) && set(c.bottom))
            oy = c.top + c.bottom;
        else if (set(c.vCenter))
            oy = 2 * std::abs(c.vCenter);
        else if (set(c.baseline))
            oy = roundHalfUp(c.baseline - e->baselinePosition());
        else if (set(c.top) || set(c.bottom))
            oy = set(c.top) ? c.top : c.bottom;
        else
            oy = e->getBoundsYAtSize(NaN, NaN);

        const double preferredWidth = e->getPreferredBoundsWidth();
        const double preferredHeight = e->getPreferredBoundsHeight();
        width = std::max(width, ox + preferredWidth);
        height = std::max(height, oy + preferredHeight);
        // A child whose width follows the group may shrink to its minimum; others need their
        // preferred width even in the smallest group. Left 10, right 10, preferred 100 and minimum
        // 30 give a width of 120 and a minWidth of 50.
        const bool fixedWidth = set(e->percentWidth()) || (set(c.left) && set(c.right));
        const bool fixedHeight = set(e->percentHeight()) || (set(c.top) && set(c.bottom));
        minWidth = std::max(minWidth, ox + (fixedWidth ? e->getMinBoundsWidth() : preferredWidth));
        minHeight = std::max(minHeight, oy + (fixedHeight ? e->getMinBoundsHeight() : preferredHeight));
    }
    group->setMeasuredWidth(std::ceil(std::max(width, minWidth)));
    group->setMeasuredHeight(std::ceil(std::max(height, minHeight)));
    group->setMeasuredMinWidth(std::ceil(minWidth));
    group->setMeasuredMinHeight(std::ceil(minHeight));
}

void BasicLayout::updateDisplayList(double width, double height)
{
    Group* group = target();
    if (!group)
        return;
    double maxX = 0;
    double maxY = 0;
    const int count = elementCount();
    for (int i = 0; i < count; ++i) {
        ILayoutElement* e = elementAt(i);
        if (!inLayout(e))
            continue;
        const Edges c(*e);

        double cw = NaN;
        double mw = NaN;
        if (const double p = e->percentWidth(); set(p)) {
            // The percentage is capped at 100 and applies to what the set edges leave: width 400,
            // left 20, right 30 and 50 percent give 350 * 0.5 = 175.
            const double room = width - (set(c.left) ? c.left : 0) - (set(c.right) ? c.right : 0);
            cw = roundHalfUp(room * std::min(p * 0.01, 1.0));
            // The limit that keeps the child inside the group: hCenter 50 in a width of 400 allows
            // 300, which then spans 100 to 400.
            const double fit = set(c.hCenter) ? width - 2 * std::abs(c.hCenter)
                               : set(c.left)  ? width - c.left
                               : set(c.right) ? width - c.right
                                              : width - e->getLayoutBoundsX();
            mw = std::min(e->getMaxBoundsWidth(), fit);
        } else if (set(c.left) && set(c.right)) {
            cw = width - c.right - c.left;
        }
        double ch = NaN;
        double mh = NaN;
        if (const double p = e->percentHeight(); set(p)) {
            const double room = height - (set(c.top) ? c.top : 0) - (set(c.bottom) ? c.bottom : 0);
            ch = roundHalfUp(room * std::min(p * 0.01, 1.0));
            const double fit = set(c.vCenter)  ? height - 2 * std::abs(c.vCenter)
                               : set(c.top)    ? height - c.top
                               : set(c.bottom) ? height - c.bottom
                                               : height - e->getLayoutBoundsY();
            mh = std::min(e->getMaxBoundsHeight(), fit);
        } else if (set(c.top) && set(c.bottom)) {
            ch = height - c.bottom - c.top;
        }
        // The minimum is applied last, so it wins over the maximum. It also lifts a negative
        // width, such as the -20 from left 30 and right 30 in a group of 40.
        if (set(cw))
            cw = std::max(e->getMinBoundsWidth(), std::min(set(mw) ? mw : e->getMaxBoundsWidth(), cw));
        if (set(ch))
            ch = std::max(e->getMinBoundsHeight(), std::min(set(mh) ? mh : e->getMaxBoundsHeight(), ch));

        // NaN gives the element no size to follow. The size is read back because centred, right
        // and bottom positions depend on the one it really took.
        e->setLayoutBoundsSize(cw, ch);
        const double w = e->getLayoutBoundsWidth();
        const double h = e->getLayoutBoundsHeight();

        const double x = set(c.hCenter) ? roundHalfUp((width - w) / 2 + c.hCenter)
                         : set(c.left)  ? c.left
                         : set(c.right) ? width - w - c.right
                                        : e->getLayoutBoundsX();
        // The baseline is read after the size is set, as it may depend on it.
        const double y = set(c.vCenter)    ? roundHalfUp((height - h) / 2 + c.vCenter)
                         : set(c.baseline) ? roundHalfUp(c.baseline - e->baselinePosition())
                         : set(c.top)      ? c.top
                         : set(c.bottom)   ? height - h - c.bottom
                                           : e->getLayoutBoundsY();
        e->setLayoutBoundsPosition(x, y);
        // The far edges, counted from 0, may lie beyond the given size when a child overflows.
        maxX = std::max(maxX, x + w);
        maxY = std::max(maxY, y + h);
    }
    group->setContentSize(std::ceil(maxX), std::ceil(maxY));
}

} // namespace tk
