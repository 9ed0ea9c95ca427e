#pragma once

#include "rt/core/Value.h"
#include "rt/events/Event.h"

namespace rt {

// The system started or resumed the program with arguments (an address
// that opens it, as when another app returns to it).
class InvokeEvent : public Event {
    RT_OBJECT
public:
    static inline const QString INVOKE = QStringLiteral("invoke");

    explicit InvokeEvent(QString type = INVOKE, ValueList arguments = {});

    const ValueList& arguments() const { return m_arguments; }

    EventPtr clone() const override;

private:
    ValueList m_arguments;
};

} // namespace rt
