/*
 * Passes the outcome of a call to one of two stored functions, result to the first and fault to
 * the second.
 */
#include "rt/remoting/Responder.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_CLASS(Responder, "rt.remoting::Responder", b)
{
    b.base<Object>().implements<IResponder>().noFactory();
}

Responder::Responder(Callback result, Callback fault) : m_result(std::move(result)), m_fault(std::move(fault)) {}

std::shared_ptr<Responder> Responder::create(Callback result, Callback fault)
{
    return make<Responder>(std::move(result), std::move(fault));
}

void Responder::result(const Value& data)
{
    // Calling an empty std::function throws, so a callback left out is skipped.
    if (m_result)
        m_result(data);
}

void Responder::fault(const Value& info)
{
    if (m_fault)
        m_fault(info);
}

} // namespace rt::remoting
