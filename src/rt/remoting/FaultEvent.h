#pragma once

#include "rt/events/Event.h"
#include "rt/remoting/AbstractMessage.h"
#include "rt/remoting/Fault.h"

namespace rt::remoting {

class AsyncToken;

// The answer of a call that failed: the fault, the token of the call and the
// error message that carried it. Preventing its default keeps it from the
// listeners after the token's responders.
class FaultEvent : public Event {
    RT_OBJECT
public:
    static inline const QString FAULT = QStringLiteral("fault");

    FaultEvent(QString type = FAULT, bool bubbles = false, bool cancelable = true, FaultPtr fault = nullptr,
               std::shared_ptr<AsyncToken> token = nullptr, AbstractMessagePtr message = nullptr);

    const FaultPtr& fault() const { return m_fault; }
    const std::shared_ptr<AsyncToken>& token() const { return m_token; }
    const AbstractMessagePtr& message() const { return m_message; }

    EventPtr clone() const override;
    // The fault's text form inside the event's.
    QString toString() const override;

private:
    FaultPtr m_fault;
    std::shared_ptr<AsyncToken> m_token;
    AbstractMessagePtr m_message;
};

using FaultEventPtr = std::shared_ptr<FaultEvent>;

} // namespace rt::remoting
