/*
 * Places a pop-up beside its owner and keeps it on the stage. Opening it, or changing either
 * position while it is open, runs updatePosition, which measures the box, places each axis on its
 * own against the owner's global position and then clamps the result to the stage.
 */
#include "tk/popups/Callout.h"

#include "rt/core/Class.h"
#include "tk/display/StageRoot.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(Callout, "tk.popups::Callout", b)
{
    b.base<SkinnablePopUpContainer>()
        .property("horizontalPosition", &Callout::horizontalPosition, &Callout::setHorizontalPosition)
        .property("verticalPosition", &Callout::verticalPosition, &Callout::setVerticalPosition);
}

namespace {
// Where a box `size` long starts along an axis against the owner's span.
double place(const QString& position, double ownerStart, double ownerSize, double size, bool horizontal)
{
    // For an owner starting at 100 and 40 long, a box of 60 starts at 40 for "before", 100 for
    // "start", 80 for "end", 140 for "after" and 90 for "middle".
    if (position == QLatin1String("before"))
        return ownerStart - size;
    if (position == QLatin1String("start"))
        return ownerStart;
    if (position == QLatin1String("end"))
        return ownerStart + ownerSize - size;
    if (position == QLatin1String("after"))
        return ownerStart + ownerSize;
    // An unrecognised position centres the box horizontally, while vertically it falls through to
    // below the owner.
    if (position == QLatin1String("middle") || horizontal)
        return ownerStart + (ownerSize - size) / 2;
    return ownerStart + ownerSize;
}
} // namespace

Callout::Callout() = default;

Callout::~Callout() = default;

void Callout::setHorizontalPosition(const QString& position)
{
    // While closed the value is only stored, as open() positions the box anyway.
    if (assign(m_horizontalPosition, position) && isOpen())
        updatePosition();
}

void Callout::setVerticalPosition(const QString& position)
{
    if (assign(m_verticalPosition, position) && isOpen())
        updatePosition();
}

void Callout::open(const DisplayObjectPtr& owner, bool modal)
{
    // Stored first because updatePosition reads the owner from here.
    m_owner = owner;
    SkinnablePopUpContainer::open(owner, modal);
    updatePosition();
}

void Callout::updatePosition()
{
    const auto owner = m_owner.lock();
    if (!owner)
        return;
    // Brings the measured size up to date before it is read below.
    validateNow();
    const QPointF origin = owner->localToGlobal(QPointF(0, 0));
    const double w = getExplicitOrMeasuredWidth();
    const double h = getExplicitOrMeasuredHeight();
    double x = place(m_horizontalPosition, origin.x(), owner->width(), w, true);
    double y = place(m_verticalPosition, origin.y(), owner->height(), h, false);
    if (const StageRoot* stage = owner->stage()) {
        // With a stage 320 wide and a box of 100, an x of 290 becomes 220. The inner max keeps the
        // upper bound from going below zero, so a box larger than the stage starts at 0.
        x = std::clamp(x, 0.0, std::max(0.0, stage->stageWidth() - w));
        y = std::clamp(y, 0.0, std::max(0.0, stage->stageHeight() - h));
    }
    setX(x);
    setY(y);
}

} // namespace tk
