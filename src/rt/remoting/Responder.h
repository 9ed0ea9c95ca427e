/*
 * Adapts a pair of functions to IResponder, so that a caller can handle an answer without writing
 * a class for it.
 */
#pragma once

#include "rt/remoting/IResponder.h"

#include <functional>

namespace rt::remoting {

// A responder made of two functions.
class Responder : public Object, public IResponder {
    RT_OBJECT
public:
    using Callback = std::function<void(const Value&)>;

    Responder(Callback result, Callback fault);
    static std::shared_ptr<Responder> create(Callback result, Callback fault);

    void result(const Value& data) override;
    void fault(const Value& info) override;

private:
    // Either function may be empty; that outcome is then ignored.
    Callback m_result;
    Callback m_fault;
};

} // namespace rt::remoting
