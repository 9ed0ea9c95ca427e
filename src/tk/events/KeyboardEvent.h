#pragma once

#include "rt/events/Event.h"

namespace tk {

// Key input, dispatched on the object that has the focus (the stage root when
// none has it). Both types bubble. Key codes are those of tk::Keyboard.
class KeyboardEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    explicit KeyboardEvent(QString type = {}, bool bubbles = true, bool cancelable = false, std::uint32_t charCode = 0,
                           std::uint32_t keyCode = 0, bool ctrlKey = false, bool altKey = false, bool shiftKey = false);

    rt::EventPtr clone() const override;
    QString toString() const override;

    std::uint32_t charCode;
    std::uint32_t keyCode;
    bool ctrlKey;
    bool altKey;
    bool shiftKey;
};

using KeyboardEventPtr = std::shared_ptr<KeyboardEvent>;

} // namespace tk
