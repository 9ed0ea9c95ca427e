#pragma once

#include "devserver/HttpServerResponse.h"

#include <functional>
#include <optional>
#include <utility>

namespace devserver {

// The answer of a handler that answers on a later turn of the loop: the
// handler returns a response whose `deferred` is this, and gives the real
// response to answer() once it has it. Until then the server reads no further
// request of that connection, so its answers keep the order of its requests.
// Only the first answer counts; one given before the handler returned is
// sent at once, and one for a connection that has closed meanwhile is
// dropped. Lives on the server's thread.
class DeferredResponse {
public:
    void answer(HttpServerResponse response)
    {
        if (m_answered)
            return;
        m_answered = true;
        if (m_deliver)
            std::exchange(m_deliver, {})(std::move(response));
        else
            m_early = std::move(response);
    }
    bool answered() const { return m_answered; }

private:
    friend class HttpServer;

    bool m_answered = false;
    std::optional<HttpServerResponse> m_early;
    std::function<void(HttpServerResponse)> m_deliver;
};

} // namespace devserver
