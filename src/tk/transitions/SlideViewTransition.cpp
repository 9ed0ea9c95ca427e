/*
 * Slides one or both views across their shared parent when navigation changes views.
 * captureEndValues() must come before createViewEffect(), which needs the distance it measures;
 * slide() then builds one Move per view, and cleanUp() undoes the layout exclusion and offsets
 * that slide() introduced.
 */
#include "tk/transitions/SlideViewTransition.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/effects/Move.h"
#include "tk/effects/Parallel.h"
#include "tk/navigators/View.h"

namespace tk {

RT_DEFINE_CLASS(SlideViewTransition, "tk.transitions::SlideViewTransition", b)
{
    b.base<ViewTransitionBase>()
        .property("direction", &SlideViewTransition::direction, &SlideViewTransition::setDirection)
        .property("mode", &SlideViewTransition::mode, &SlideViewTransition::setMode);
}

SlideViewTransition::SlideViewTransition() = default;

void SlideViewTransition::captureEndValues()
{
    ViewTransitionBase::captureEndValues();
    // The distance is the size of the area the views share.
    const auto end = endView();
    // Without a parent the end view's own size serves; without an end view the distance is 0 and
    // createViewEffect() returns null.
    const DisplayObject* area = end && end->parent() ? static_cast<const DisplayObject*>(end->parent()) : end.get();
    m_distance = area ? (horizontal() ? area->width() : area->height()) : 0;
}

EffectPtr SlideViewTransition::slide(const std::shared_ptr<View>& view, double from, double to) const
{
    // Out of layout while moving, so that a layout pass cannot put it back.
    view->setIncludeInLayout(false);
    auto move = rt::make<Move>(view);
    if (horizontal()) {
        move->setXFrom(from);
        move->setXTo(to);
    } else {
        move->setYFrom(from);
        move->setYTo(to);
    }
    move->setDuration(duration());
    move->setEaser(easer());
    return move;
}

EffectPtr SlideViewTransition::createViewEffect()
{
    const auto start = startView();
    const auto end = endView();
    if (!start || !end || m_distance <= 0)
        return nullptr;
    // Content moving left or up enters from the far side.
    const double sign = m_direction == LEFT || m_direction == UP ? -1 : 1;
    auto* area = dynamic_cast<Group*>(end->parent());
    auto effect = rt::make<Parallel>();
    if (m_mode == UNCOVER) {
        // The last element index is drawn on top: UNCOVER raises the leaving view to reveal the
        // still one below, the other modes raise the entering view.
        if (area && start->parent() == area)
            area->setElementIndex(start, area->numElements() - 1);
        effect->addChild(slide(start, 0, sign * m_distance));
    } else {
        if (area && start->parent() == area)
            area->setElementIndex(end, area->numElements() - 1);
        effect->addChild(slide(end, -sign * m_distance, 0));
        if (m_mode == PUSH)
            effect->addChild(slide(start, 0, sign * m_distance));
    }
    return effect;
}

void SlideViewTransition::cleanUp()
{
    for (const auto& view : {startView(), endView()}) {
        if (!view)
            continue;
        // Views rejoin layout at the origin, including a start view that was moved out of the
        // area.
        view->setIncludeInLayout(true);
        view->move(0, 0);
    }
    ViewTransitionBase::cleanUp();
}

} // namespace tk
