/*
 * Implements the diagnostic event: construction from C++ or from a loosely typed argument list,
 * copying and text output.
 */
#include "os/kernel/module/events/DebugEvent.h"

#include "rt/core/Class.h"

namespace os::kernel::module::events {

RT_DEFINE_CLASS(DebugEvent, "os.kernel.module.events::DebugEvent", b)
{
    // Missing arguments get different defaults. No arguments give the type DEBUG_MESSAGE, and a
    // missing source file is a null QString, while a missing message is empty but not null. One
    // argument "x" thus gives type "x", a null sourceFile and the message "".
    b.base<rt::Event>()
        .property("sourceFile", &DebugEvent::sourceFile)
        .property("message", &DebugEvent::message)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            const auto text = [&](std::size_t i) { return i < args.size() ? args[i].toString() : QString(); };
            return rt::make<DebugEvent>(args.empty() ? DebugEvent::DEBUG_MESSAGE : text(0), text(1),
                                        args.size() > 2 ? text(2) : QStringLiteral(""));
        });
}

DebugEvent::DebugEvent(QString type, QString sourceFile, QString message)
    : rt::Event(std::move(type)), m_sourceFile(std::move(sourceFile)), m_message(std::move(message))
{
}

rt::EventPtr DebugEvent::clone() const
{
    return rt::make<DebugEvent>(type(), m_sourceFile, m_message);
}

QString DebugEvent::toString() const
{
    return formatToString(QStringLiteral("DebugEvent"),
                          {QStringLiteral("type"), QStringLiteral("sourceFile"), QStringLiteral("message")});
}

} // namespace os::kernel::module::events
