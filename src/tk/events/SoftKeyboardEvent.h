#pragma once

#include "rt/events/Event.h"

namespace tk {

// The soft keyboard of a text field: "softKeyboardActivating" before it comes
// up (cancelable: a listener that prevents the default keeps it down), then
// "softKeyboardActivate" once it is up, and "softKeyboardDeactivate" after it
// went away. All three bubble from the field. triggerType tells what raised
// the keyboard ("userTriggered" or "contentTriggered").
class SoftKeyboardEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString SOFT_KEYBOARD_ACTIVATING = QStringLiteral("softKeyboardActivating");
    static inline const QString SOFT_KEYBOARD_ACTIVATE = QStringLiteral("softKeyboardActivate");
    static inline const QString SOFT_KEYBOARD_DEACTIVATE = QStringLiteral("softKeyboardDeactivate");
    static inline const QString USER_TRIGGERED = QStringLiteral("userTriggered");
    static inline const QString CONTENT_TRIGGERED = QStringLiteral("contentTriggered");

    explicit SoftKeyboardEvent(QString type = {}, bool bubbles = true, bool cancelable = false,
                               QString triggerType = USER_TRIGGERED);

    rt::EventPtr clone() const override;

    QString triggerType;
};

using SoftKeyboardEventPtr = std::shared_ptr<SoftKeyboardEvent>;

} // namespace tk
