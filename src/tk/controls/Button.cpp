/*
 * Turns pointer input into two flags, m_hovered and m_captured, from which the skin state is
 * chosen. A press sets both and starts listening for the release on the stage; the release is
 * hit-tested, ends the capture and, if it is over the enabled button, calls buttonReleased.
 * Changes to m_captured go through setCaptured, which keeps the stage listener in step with it.
 * Disabling the button or a starting touch scroll ends the capture with no release.
 */
#include "tk/controls/Button.h"

#include "rt/core/Class.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TouchInteractionEvent.h"
#include "tk/text/Label.h"

#include <limits>

namespace tk {

RT_DEFINE_CLASS(Button, "tk.controls::Button", b)
{
    b.base<SkinnableComponent>()
        .property("label", &Button::label, &Button::setLabel)
        .property("hovered", &Button::hovered);
}

Button::Button()
{
    declareSkinPart(QStringLiteral("labelDisplay"));
    declareSkinPart(QStringLiteral("iconDisplay"));
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, rt::Listener(this, &Button::rollOverHandler));
    addEventListener(MouseEvent::ROLL_OUT, rt::Listener(this, &Button::rollOutHandler));
    addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &Button::mouseDownHandler));
    // Ahead of every other click listener, so that a disabled button's click reaches none.
    addEventListener(MouseEvent::CLICK, rt::Listener(this, &Button::clickHandler), false,
                     std::numeric_limits<int>::max());
    addEventListener(TouchInteractionEvent::TOUCH_INTERACTION_START,
                     rt::Listener(this, &Button::touchInteractionStartHandler));
}

Button::~Button()
{
    // A button destroyed while pressed must not leave its handler on the stage. The weak pointer
    // gives null if the stage went first.
    if (const auto stage = m_captureStage.lock())
        std::static_pointer_cast<StageRoot>(stage)->removeEventListener(
            MouseEvent::MOUSE_UP, rt::Listener(this, &Button::stageMouseUpHandler));
}

void Button::setLabel(const QString& label)
{
    if (!assign(m_label, label))
        return;
    // Without the part the text waits in m_label, and partAdded hands it over.
    if (const auto display = partAs<Label>(QStringLiteral("labelDisplay")))
        display->setText(label);
    invalidateSize();
    dispatchIfListened(CONTENT_CHANGE);
}

QString Button::getCurrentSkinState() const
{
    if (!enabled())
        return QStringLiteral("disabled");
    // Tested before "over", because a pressed button under the pointer meets both conditions.
    if (isDown())
        return QStringLiteral("down");
    if (m_hovered || m_captured)
        return QStringLiteral("over");
    return QStringLiteral("up");
}

void Button::setEnabled(bool enabled)
{
    // Ends a press in progress, so that its later release is ignored even if the button is enabled
    // again by then.
    if (!enabled)
        setCaptured(false);
    SkinnableComponent::setEnabled(enabled);
}

void Button::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == QStringLiteral("labelDisplay"))
        if (auto* display = dynamic_cast<Label*>(instance.get()))
            display->setText(m_label);
}

void Button::setHovered(bool hovered)
{
    if (assign(m_hovered, hovered))
        invalidateSkinState();
}

void Button::setCaptured(bool captured)
{
    if (!assign(m_captured, captured))
        return;
    const rt::Listener release(this, &Button::stageMouseUpHandler);
    // Uses the stage remembered at the press and not stage(), since the button may have left it or
    // moved to another in the meantime.
    if (const auto old = m_captureStage.lock())
        std::static_pointer_cast<StageRoot>(old)->removeEventListener(MouseEvent::MOUSE_UP, release);
    m_captureStage.reset();
    // The release may happen anywhere: the stage hears every one.
    if (captured && stage()) {
        stage()->addEventListener(MouseEvent::MOUSE_UP, release);
        m_captureStage = stage()->weak_from_this();
    }
    invalidateSkinState();
}

void Button::rollOverHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    setHovered(true);
}

void Button::rollOutHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    setHovered(false);
}

void Button::mouseDownHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    if (!enabled())
        return;
    // A press may come with no roll-over before it; without this, isDown() would stay false during
    // the press.
    setHovered(true);
    setCaptured(true);
}

void Button::stageMouseUpHandler(const std::shared_ptr<MouseEvent>& event)
{
    if (!m_captured)
        return;
    // Tests the release point itself and does not rely on m_hovered.
    const bool over = stage() && hitTestPoint(event->stageX, event->stageY);
    // The capture ends before buttonReleased, so an override finds the button no longer down.
    setCaptured(false);
    if (over && enabled())
        buttonReleased();
}

void Button::clickHandler(const std::shared_ptr<MouseEvent>& event)
{
    // Stopping immediately also holds back the button's own remaining click listeners, not just
    // those further along the event's path.
    if (!enabled())
        event->stopImmediatePropagation();
}

void Button::touchInteractionStartHandler(const rt::EventPtr& /*event*/)
{
    // The press became a scroll: no release, no pressed look.
    setCaptured(false);
    // Ending the capture alone would leave m_hovered set, and the state would be "over" instead of
    // "up".
    setHovered(false);
}

} // namespace tk
