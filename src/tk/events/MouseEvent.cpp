/*
 * Carries pointer position, modifier keys, button state and wheel delta, plus a weak reference to
 * a related object. Part of this state comes in through the constructor and the rest is assigned
 * afterwards, a split that clone has to follow to give a full copy.
 */
#include "tk/events/MouseEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(MouseEvent, "tk.events::MouseEvent", b)
{
    b.base<rt::Event>()
        .field("localX", &MouseEvent::localX)
        .field("localY", &MouseEvent::localY)
        .field("stageX", &MouseEvent::stageX)
        .field("stageY", &MouseEvent::stageY)
        .field("ctrlKey", &MouseEvent::ctrlKey)
        .field("altKey", &MouseEvent::altKey)
        .field("shiftKey", &MouseEvent::shiftKey)
        .field("buttonDown", &MouseEvent::buttonDown)
        .field("delta", &MouseEvent::delta)
        .property("relatedObject", [](const MouseEvent& e) { return e.relatedObject.lock(); });
}

// Takes the local position only; the stage position and the related object are set on the finished
// event.
MouseEvent::MouseEvent(QString type, bool bubbles, bool cancelable, double localX, double localY, bool ctrlKey,
                       bool altKey, bool shiftKey, bool buttonDown, int delta)
    : rt::Event(std::move(type), bubbles, cancelable),
      localX(localX),
      localY(localY),
      ctrlKey(ctrlKey),
      altKey(altKey),
      shiftKey(shiftKey),
      buttonDown(buttonDown),
      delta(delta)
{
}

rt::EventPtr MouseEvent::clone() const
{
    // localX to delta go in by position, and the four flags in the middle share a type, so their
    // order must match the constructor.
    auto e = rt::make<MouseEvent>(type(), bubbles(), cancelable(), localX, localY, ctrlKey, altKey, shiftKey,
                                  buttonDown, delta);
    // These three have no constructor parameter, so the copy would lose them without the
    // assignments.
    e->stageX = stageX;
    e->stageY = stageY;
    // Copies the weak reference itself, so cloning does not extend the object's life.
    e->relatedObject = relatedObject;
    return e;
}

QString MouseEvent::toString() const
{
    // The related object is left out of the text, which lists only the common event properties and
    // the plain values.
    return formatToString(QStringLiteral("MouseEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("localX"), QStringLiteral("localY"),
                           QStringLiteral("stageX"), QStringLiteral("stageY"), QStringLiteral("ctrlKey"),
                           QStringLiteral("altKey"), QStringLiteral("shiftKey"), QStringLiteral("buttonDown"),
                           QStringLiteral("delta")});
}

} // namespace tk
