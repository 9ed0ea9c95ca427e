#pragma once

#include "rt/events/Event.h"

namespace tk {

// Focus moves: "focusOut" on the object losing the focus, then "focusIn" on
// the one gaining it; both bubble. relatedObject names the other side.
class FocusEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");

    explicit FocusEvent(QString type = {}, bool bubbles = true, bool cancelable = false);

    rt::EventPtr clone() const override;

    std::weak_ptr<rt::Object> relatedObject;
};

using FocusEventPtr = std::shared_ptr<FocusEvent>;

} // namespace tk
