/*
 * Sizes and places a scroller's viewport by hand within an inset. measure reports the viewport's
 * size plus the inset on both sides, and updateDisplayList hands back what is left after it. Both
 * ask the host for the viewport each time, so the skin keeps no pointer that could fall out of
 * step.
 */
#include "tk/skins/ScrollerSkin.h"

#include "rt/core/Class.h"
#include "tk/lists/Scroller.h"

namespace tk {

RT_DEFINE_CLASS(ScrollerSkin, "tk.skins::ScrollerSkin", b)
{
    b.base<Skin>();
}

ScrollerSkin::ScrollerSkin()
{
    // The viewport is placed by hand: a general layout would size it to its
    // preferred size first (a long list's whole length) and move its window.
    setLayout(nullptr);
}

ScrollerSkin::~ScrollerSkin() = default;

// Answers null when the host is not a Scroller, or while the viewport has another parent, so the
// skin never sizes an element that is not its child.
UIComponent* ScrollerSkin::viewportOfHost() const
{
    const auto* scroller = dynamic_cast<const Scroller*>(hostComponent());
    UIComponent* viewport = scroller ? scroller->viewport().get() : nullptr;
    return viewport && viewport->parent() == this ? viewport : nullptr;
}

// A missing or non-numeric style counts as 0, and so does a negative one.
double ScrollerSkin::inset() const
{
    const rt::Value v = getStyle(QStringLiteral("minViewportInset"));
    return v.isNumber() ? std::max(0.0, v.toNumber()) : 0;
}

// With an inset of 5, a viewport preferring 300 by 200 measures 310 by 210; without a viewport
// only the 10 by 10 remains.
void ScrollerSkin::measure()
{
    Skin::measure();
    const double pad = 2 * inset();
    const UIComponent* viewport = viewportOfHost();
    setMeasuredWidth(std::ceil((viewport ? viewport->getPreferredBoundsWidth() : 0) + pad));
    setMeasuredHeight(std::ceil((viewport ? viewport->getPreferredBoundsHeight() : 0) + pad));
    setMeasuredMinWidth(std::ceil((viewport ? viewport->getMinBoundsWidth() : 0) + pad));
    setMeasuredMinHeight(std::ceil((viewport ? viewport->getMinBoundsHeight() : 0) + pad));
}

void ScrollerSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    UIComponent* viewport = viewportOfHost();
    for (const auto& child : children()) {
        auto* element = child->asLayoutElement();
        if (!element || !element->includeInLayout() || child.get() == viewport)
            continue;
        element->setLayoutBoundsSize(element->getPreferredBoundsWidth(), element->getPreferredBoundsHeight());
    }
    if (!viewport)
        return;
    const double i = inset();
    // A width of 100 with an inset of 5 leaves 90; below 10 the viewport's width stays at 0.
    viewport->setLayoutBoundsSize(std::max(0.0, width - 2 * i), std::max(0.0, height - 2 * i));
    viewport->setLayoutBoundsPosition(i, i);
}

} // namespace tk
