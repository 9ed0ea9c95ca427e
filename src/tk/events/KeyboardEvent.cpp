/*
 * Carries the two codes and three modifier flags of a key event. The same five members appear in
 * the registration, the constructor, clone and toString, so a new one has to be added in all four
 * places.
 */
#include "tk/events/KeyboardEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(KeyboardEvent, "tk.events::KeyboardEvent", b)
{
    b.base<rt::Event>()
        .field("charCode", &KeyboardEvent::charCode)
        .field("keyCode", &KeyboardEvent::keyCode)
        .field("ctrlKey", &KeyboardEvent::ctrlKey)
        .field("altKey", &KeyboardEvent::altKey)
        .field("shiftKey", &KeyboardEvent::shiftKey);
}

KeyboardEvent::KeyboardEvent(QString type, bool bubbles, bool cancelable, std::uint32_t charCode, std::uint32_t keyCode,
                             bool ctrlKey, bool altKey, bool shiftKey)
    : rt::Event(std::move(type), bubbles, cancelable),
      charCode(charCode),
      keyCode(keyCode),
      ctrlKey(ctrlKey),
      altKey(altKey),
      shiftKey(shiftKey)
{
}

rt::EventPtr KeyboardEvent::clone() const
{
    // The codes share one type, as do the flags, so the compiler will not notice a swapped pair;
    // the order must follow the constructor.
    return rt::make<KeyboardEvent>(type(), bubbles(), cancelable(), charCode, keyCode, ctrlKey, altKey, shiftKey);
}

QString KeyboardEvent::toString() const
{
    // Names the common event properties first, then those of this class, spelled as they were
    // registered.
    return formatToString(QStringLiteral("KeyboardEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("charCode"), QStringLiteral("keyCode"),
                           QStringLiteral("ctrlKey"), QStringLiteral("altKey"), QStringLiteral("shiftKey")});
}

} // namespace tk
