/*
 * Holds what layouts share: the target group, the scroll positions and the virtual-layout flag,
 * with helpers for reaching the target's elements. Measuring and placing are empty here and left
 * to derived classes. Access to the target is guarded, so a layout without one can still be
 * configured and queried: it has no elements, its scroll deltas are zero and its setters just
 * store.
 */
#include "tk/layouts/LayoutBase.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/Setter.h"

namespace tk {

RT_DEFINE_CLASS(LayoutBase, "tk.layouts::LayoutBase", b)
{
    b.base<rt::EventDispatcher>()
        .property("useVirtualLayout", &LayoutBase::useVirtualLayout, &LayoutBase::setUseVirtualLayout)
        .property("virtualLayoutSupported", &LayoutBase::virtualLayoutSupported)
        .property("horizontalScrollPosition", &LayoutBase::horizontalScrollPosition,
                  &LayoutBase::setHorizontalScrollPosition)
        .property("verticalScrollPosition", &LayoutBase::verticalScrollPosition, &LayoutBase::setVerticalScrollPosition)
        .property("target", [](const LayoutBase& l) { return l.target() ? l.target()->self<Group>() : nullptr; });
}

LayoutBase::LayoutBase() = default;

LayoutBase::~LayoutBase() = default;

// Neither the old nor the new group is invalidated here, and the scroll positions and the virtual
// flag carry over.
void LayoutBase::setTarget(Group* target)
{
    m_target = target;
}

void LayoutBase::setUseVirtualLayout(bool use)
{
    if (assign(m_useVirtualLayout, use))
        invalidateTargetSizeAndDisplayList();
}

void LayoutBase::measure() {}

void LayoutBase::updateDisplayList(double /*width*/, double /*height*/) {}

void LayoutBase::invalidateLayout()
{
    invalidateTargetSizeAndDisplayList();
}

// The viewport announces each move of its window ("propertyChange" of the
// position): scrollers and their watchers follow the content through it.
void LayoutBase::setHorizontalScrollPosition(double position)
{
    // Taken before assign() overwrites the member, because the event carries both values.
    const double old = m_horizontalScrollPosition;
    if (!assign(m_horizontalScrollPosition, position))
        return;
    if (m_target) {
        // The group is told first, so listeners run after scrollPositionChanged() has returned.
        m_target->scrollPositionChanged();
        m_target->dispatchPropertyChange(QStringLiteral("horizontalScrollPosition"), old, position);
    }
}

void LayoutBase::setVerticalScrollPosition(double position)
{
    const double old = m_verticalScrollPosition;
    if (!assign(m_verticalScrollPosition, position))
        return;
    if (m_target) {
        m_target->scrollPositionChanged();
        m_target->dispatchPropertyChange(QStringLiteral("verticalScrollPosition"), old, position);
    }
}

// Works from the bounds set by the last layout pass. With a window from 100 to 300, an element
// from 80 to 120 gives -20 and one from 290 to 330 gives 30. One from 250 to 550 is too wide to
// fit and gives 150, not 250, which brings its left edge to the window's.
double LayoutBase::getHorizontalScrollPositionDelta(int index) const
{
    const ILayoutElement* e = elementAt(index);
    if (!e || !m_target)
        return 0;
    const double left = e->getLayoutBoundsX();
    const double right = left + e->getLayoutBoundsWidth();
    const double viewLeft = m_horizontalScrollPosition;
    const double viewRight = viewLeft + m_target->width();
    if (left < viewLeft)
        return left - viewLeft;
    if (right > viewRight)
        return std::min(right - viewRight, left - viewLeft);
    return 0;
}

double LayoutBase::getVerticalScrollPositionDelta(int index) const
{
    const ILayoutElement* e = elementAt(index);
    if (!e || !m_target)
        return 0;
    const double top = e->getLayoutBoundsY();
    const double bottom = top + e->getLayoutBoundsHeight();
    const double viewTop = m_verticalScrollPosition;
    const double viewBottom = viewTop + m_target->height();
    // Tested first, so an element that reaches out at both ends is aligned by its top: a window
    // from 50 to 150 and an element from 40 to 400 give -10.
    if (top < viewTop)
        return top - viewTop;
    if (bottom > viewBottom)
        return std::min(bottom - viewBottom, top - viewTop);
    return 0;
}

int LayoutBase::elementCount() const
{
    return m_target ? m_target->numElements() : 0;
}

ILayoutElement* LayoutBase::elementAt(int index) const
{
    return m_target ? m_target->layoutElementAt(index) : nullptr;
}

// Null counts as out of layout, so the result of elementAt() can be passed in unchecked.
bool LayoutBase::inLayout(const ILayoutElement* element)
{
    return element && element->includeInLayout();
}

void LayoutBase::invalidateTargetSizeAndDisplayList() const
{
    if (m_target) {
        m_target->invalidateSize();
        m_target->invalidateDisplayList();
    }
}

} // namespace tk
