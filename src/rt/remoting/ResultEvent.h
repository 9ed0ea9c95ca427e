#pragma once

#include "rt/events/Event.h"
#include "rt/remoting/AbstractMessage.h"

namespace rt::remoting {

class AsyncToken;

// The answer of a call that succeeded: its result, the token of the call and
// the acknowledgement that carried it. Preventing its default keeps it from
// the listeners after the token's responders.
class ResultEvent : public Event {
    RT_OBJECT
public:
    static inline const QString RESULT = QStringLiteral("result");

    ResultEvent(QString type = RESULT, bool bubbles = false, bool cancelable = true, Value result = {},
                std::shared_ptr<AsyncToken> token = nullptr, AbstractMessagePtr message = nullptr);

    const Value& result() const { return m_result; }
    const std::shared_ptr<AsyncToken>& token() const { return m_token; }
    const AbstractMessagePtr& message() const { return m_message; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    Value m_result;
    std::shared_ptr<AsyncToken> m_token;
    AbstractMessagePtr m_message;
};

using ResultEventPtr = std::shared_ptr<ResultEvent>;

} // namespace rt::remoting
