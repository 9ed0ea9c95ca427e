#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/remoting/AbstractMessage.h"
#include "rt/remoting/IResponder.h"

#include <vector>

namespace rt::remoting {

class FaultEvent;
class ResultEvent;

// The handle of one call under way: responders added to it hear its answer,
// in the order they were added, and are let go once it has come.
class AsyncToken : public EventDispatcher {
    RT_OBJECT
public:
    explicit AsyncToken(AbstractMessagePtr message = nullptr);
    static std::shared_ptr<AsyncToken> create(AbstractMessagePtr message = nullptr);

    // The message that was sent.
    const AbstractMessagePtr& message() const { return m_message; }
    void addResponder(const IResponderPtr& responder);
    bool hasResponder() const { return !m_responders.empty(); }
    const std::vector<IResponderPtr>& responders() const { return m_responders; }
    // The result once it has arrived.
    const Value& result() const { return m_result; }

    // Hands the answer to every responder.
    void applyResult(const std::shared_ptr<ResultEvent>& event);
    void applyFault(const std::shared_ptr<FaultEvent>& event);

private:
    AbstractMessagePtr m_message;
    std::vector<IResponderPtr> m_responders;
    Value m_result;
};

using AsyncTokenPtr = std::shared_ptr<AsyncToken>;

} // namespace rt::remoting
