#pragma once

#include "rt/events/Event.h"

namespace tk {

// "currentStateChange": a component's view state changed from oldState to newState.
class StateChangeEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString CURRENT_STATE_CHANGE = QStringLiteral("currentStateChange");

    explicit StateChangeEvent(QString type = CURRENT_STATE_CHANGE, bool bubbles = false, bool cancelable = false,
                              QString oldState = {}, QString newState = {});

    rt::EventPtr clone() const override;

    QString oldState;
    QString newState;
};

using StateChangeEventPtr = std::shared_ptr<StateChangeEvent>;

} // namespace tk
