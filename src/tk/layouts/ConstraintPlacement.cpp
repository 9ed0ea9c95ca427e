/*
 * Turns an element's constraints into numbers, for measuring and for placing. Measuring adds the
 * offset the constraints demand to the element's own size and keeps the largest sums; finish()
 * must follow the last element to round them. Placing sets the size first and derives the position
 * from the size the element really took. An unset constraint is NaN throughout, so tests go
 * through set() and not through a comparison with 0, which is a valid offset.
 */
#include "tk/layouts/ConstraintPlacement.h"

#include <QPointF>

#include <cmath>
#include <limits>

namespace tk::constraintPlacement {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool set(double v)
{
    return !std::isnan(v);
}

// The constraint offsets of one element, read once; each is NaN when unset.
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

enum class Axis { Horizontal, Vertical };

// The size an element takes along one axis of a target `extent` long: a
// share of the room its edge constraints leave when it has a percent size,
// the room between its two edges when both are set, each within its min and
// max; NaN (its own size) otherwise. A percent size also stops where the
// element would pass the target's far edge.
double constrainedSize(const ILayoutElement& e, Axis axis, double extent, double lead, double trail, double center)
{
    const bool horizontal = axis == Axis::Horizontal;
    const double percent = horizontal ? e.percentWidth() : e.percentHeight();
    double size = NaN;
    double limit = size;
    if (set(percent)) {
        // In an extent of 400 with lead 10 and trail 30, the room is 360 and 50 percent gives 180.
        // Percentages above 100 count as 100.
        const double room = extent - (set(lead) ? lead : 0) - (set(trail) ? trail : 0);
        size = roundHalfUp(room * std::min(percent * 0.01, 1.0));
        // An off-centre element loses the shift on both sides: 20 off the centre of 400 leaves at
        // most 360, from 40 to 400.
        const double fit = set(center)  ? extent - 2 * std::abs(center)
                           : set(lead)  ? extent - lead
                           : set(trail) ? extent - trail
                                        : extent - (horizontal ? e.getLayoutBoundsX() : e.getLayoutBoundsY());
        limit = std::min(horizontal ? e.getMaxBoundsWidth() : e.getMaxBoundsHeight(), fit);
    } else if (set(lead) && set(trail)) {
        size = extent - trail - lead;
    }
    if (!set(size))
        return size;
    if (!set(limit))
        limit = horizontal ? e.getMaxBoundsWidth() : e.getMaxBoundsHeight();
    // The minimum is applied last, so it wins over the maximum and the fit, and also lifts a
    // negative size left by edges that overlap.
    return std::max(horizontal ? e.getMinBoundsWidth() : e.getMinBoundsHeight(), std::min(limit, size));
}
} // namespace

// 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

void measure(const ILayoutElement& e, Measure& gathered)
{
    const Edges c(e);
    double ox;
    // The first matching case decides. A centre offset counts twice because the room grows on both
    // sides: at -15, a width of 100 asks for 130, and place() then puts it at x 0.
    if (set(c.left) && set(c.right))
        ox = c.left + c.right;
    else if (set(c.hCenter))
        ox = 2 * std::abs(c.hCenter);
    else if (set(c.left) || set(c.right))
        ox = set(c.left) ? c.left : c.right;
    else
        ox = e.getBoundsXAtSize(NaN, NaN);

    // A baseline becomes the top edge it implies: baseline 30 with the element's own baseline at
    // 12 gives 18.
    double oy;
    if (set(c.top) && set(c.bottom))
        oy = c.top + c.bottom;
    else if (set(c.vCenter))
        oy = 2 * std::abs(c.vCenter);
    else if (set(c.baseline))
        oy = roundHalfUp(c.baseline - e.baselinePosition());
    else if (set(c.top) || set(c.bottom))
        oy = set(c.top) ? c.top : c.bottom;
    else
        oy = e.getBoundsYAtSize(NaN, NaN);

    const double preferredWidth = e.getPreferredBoundsWidth();
    const double preferredHeight = e.getPreferredBoundsHeight();
    gathered.width = std::max(gathered.width, ox + preferredWidth);
    gathered.height = std::max(gathered.height, oy + preferredHeight);
    // Along a fixed axis the element can shrink: with left and right 10, preferred width 100 and
    // minimum 40, the width is 120 but the minimum width 60.
    const bool fixedWidth = set(e.percentWidth()) || (set(c.left) && set(c.right));
    const bool fixedHeight = set(e.percentHeight()) || (set(c.top) && set(c.bottom));
    gathered.minWidth = std::max(gathered.minWidth, ox + (fixedWidth ? e.getMinBoundsWidth() : preferredWidth));
    gathered.minHeight = std::max(gathered.minHeight, oy + (fixedHeight ? e.getMinBoundsHeight() : preferredHeight));
}

void finish(Measure& gathered)
{
    gathered.width = std::ceil(std::max(gathered.width, gathered.minWidth));
    gathered.height = std::ceil(std::max(gathered.height, gathered.minHeight));
    gathered.minWidth = std::ceil(gathered.minWidth);
    gathered.minHeight = std::ceil(gathered.minHeight);
}

QPointF place(ILayoutElement& e, double width, double height)
{
    const Edges c(e);
    e.setLayoutBoundsSize(constrainedSize(e, Axis::Horizontal, width, c.left, c.right, c.hCenter),
                          constrainedSize(e, Axis::Vertical, height, c.top, c.bottom, c.vCenter));
    // Read back, since the size asked for may be NaN and the element then decides.
    const double w = e.getLayoutBoundsWidth();
    const double h = e.getLayoutBoundsHeight();

    // A centre wins over the edges, and left over right; with both edges set the size already
    // fills the room between them.
    const double x = set(c.hCenter) ? roundHalfUp((width - w) / 2 + c.hCenter)
                     : set(c.left)  ? c.left
                     : set(c.right) ? width - w - c.right
                                    : e.getLayoutBoundsX();
    const double y = set(c.vCenter)    ? roundHalfUp((height - h) / 2 + c.vCenter)
                     : set(c.baseline) ? roundHalfUp(c.baseline - e.baselinePosition())
                     : set(c.top)      ? c.top
                     : set(c.bottom)   ? height - h - c.bottom
                                       : e.getLayoutBoundsY();
    e.setLayoutBoundsPosition(x, y);
    return {x + w, y + h};
}

} // namespace tk::constraintPlacement
