#include "rt/remoting/AsyncToken.h"

#include "rt/core/Class.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/ResultEvent.h"

#include <utility>

namespace rt::remoting {

RT_DEFINE_CLASS(AsyncToken, "rt.remoting::AsyncToken", b)
{
    b.base<EventDispatcher>().property("message", &AsyncToken::message).property("result", &AsyncToken::result);
}

AsyncToken::AsyncToken(AbstractMessagePtr message) : m_message(std::move(message)) {}

std::shared_ptr<AsyncToken> AsyncToken::create(AbstractMessagePtr message)
{
    return make<AsyncToken>(std::move(message));
}

void AsyncToken::addResponder(const IResponderPtr& responder)
{
    if (responder)
        m_responders.push_back(responder);
}

void AsyncToken::applyResult(const std::shared_ptr<ResultEvent>& event)
{
    m_result = event->result();
    // The call answers once: the responders go with the answer, so that one
    // that keeps the event (which holds this token) makes no cycle.
    const std::vector<IResponderPtr> responders = std::exchange(m_responders, {});
    for (const IResponderPtr& responder : responders)
        responder->result(Value(event));
}

void AsyncToken::applyFault(const std::shared_ptr<FaultEvent>& event)
{
    const std::vector<IResponderPtr> responders = std::exchange(m_responders, {});
    for (const IResponderPtr& responder : responders)
        responder->fault(Value(event));
}

} // namespace rt::remoting
