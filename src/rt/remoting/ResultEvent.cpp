/*
 * Carries a successful answer through event dispatch, with the values fixed at construction and
 * readable by name through the class record.
 */
#include "rt/remoting/ResultEvent.h"

#include "rt/core/Class.h"
#include "rt/remoting/AsyncToken.h"

namespace rt::remoting {

RT_DEFINE_CLASS(ResultEvent, "rt.remoting::ResultEvent", b)
{
    b.base<Event>()
        .property("result", &ResultEvent::result)
        .property("token", &ResultEvent::token)
        .property("message", &ResultEvent::message);
}

ResultEvent::ResultEvent(QString type, bool bubbles, bool cancelable, Value result, std::shared_ptr<AsyncToken> token,
                         AbstractMessagePtr message)
    : Event(std::move(type), bubbles, cancelable),
      m_result(std::move(result)),
      m_token(std::move(token)),
      m_message(std::move(message))
{
}

// The copy shares the token and message with this event rather than duplicating them. Only the
// constructor's arguments are handed over.
EventPtr ResultEvent::clone() const
{
    return make<ResultEvent>(type(), bubbles(), cancelable(), m_result, m_token, m_message);
}

// The text leaves out the result, token and message, so a large answer does not end up in it.
QString ResultEvent::toString() const
{
    return formatToString(QStringLiteral("ResultEvent"), {QStringLiteral("type"), QStringLiteral("bubbles"),
                                                          QStringLiteral("cancelable"), QStringLiteral("eventPhase")});
}

} // namespace rt::remoting
