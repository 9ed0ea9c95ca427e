/*
 * Passes each kind of event to the handler stored for it. The five handle methods differ only in
 * the handler they pick and share callWith, which does the check and the call. The registration
 * lets handlers be given at construction or replaced later as properties.
 */
#include "os/kernel/lang/Callback.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(Callback, "os.kernel.lang::Callback", b)
{
    b.base<rt::Object>()
        .implements<ICallback>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            const auto arg = [&args](std::size_t i) { return rt::argumentOr(args, i, rt::Value::null()); };
            // The positions are result, fault, progress, timeout and cancel; a missing argument
            // becomes null, which leaves that handler empty.
            return rt::make<Callback>(arg(0), arg(1), arg(2), arg(3), arg(4));
        })
        .property("resultHandler", &Callback::resultHandler, &Callback::setResultHandler)
        .property("faultHandler", &Callback::faultHandler, &Callback::setFaultHandler)
        .property("progressHandler", &Callback::progressHandler, &Callback::setProgressHandler)
        .property("timeoutHandler", &Callback::timeoutHandler, &Callback::setTimeoutHandler)
        .property("cancelHandler", &Callback::cancelHandler, &Callback::setCancelHandler);
}

Callback::Callback(const rt::Value& result, const rt::Value& fault, const rt::Value& progress, const rt::Value& timeout,
                   const rt::Value& cancel)
    : m_resultHandler(result),
      m_faultHandler(fault),
      m_progressHandler(progress),
      m_timeoutHandler(timeout),
      m_cancelHandler(cancel)
{
}

Callback::~Callback() = default;

void Callback::callWith(const rt::Value& handler, const rt::EventPtr& event)
{
    // A null handler and a value that is not a function both fail this conversion and are passed
    // over silently. Otherwise the event is the only argument, and whatever the function answers
    // is dropped.
    if (auto function = handler.as<rt::Function>())
        function->call(rt::Value(), {rt::toValue(event)});
}

void Callback::handleResult(const rt::EventPtr& event)
{
    callWith(m_resultHandler, event);
}

void Callback::handleFault(const rt::EventPtr& event)
{
    callWith(m_faultHandler, event);
}

void Callback::handleProgress(const rt::EventPtr& event)
{
    callWith(m_progressHandler, event);
}

void Callback::handleTimeout(const rt::EventPtr& event)
{
    callWith(m_timeoutHandler, event);
}

void Callback::handleCancel(const rt::EventPtr& event)
{
    callWith(m_cancelHandler, event);
}

} // namespace os::kernel::lang
