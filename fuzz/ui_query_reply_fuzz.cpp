// Query replies from outside: any text the query service answers a find with
// is made into items or reported as one fault, without throwing or crashing.

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/UiClasses.h"
#include "os/ui/query/QueryAction.h"
#include "rt/log/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        os::ui::registerUiClasses();
        rt::Log::setLevel(rt::LogLevel::Off);
        return true;
    }();
    (void)ready;
    using os::kernel::event::CommandEvent;
    const auto action = rt::make<os::ui::query::QueryAction>();
    int answers = 0;
    for (const char* type : {"result", "fault"})
        action->addEventListener(QString::fromLatin1(type),
                                 rt::Listener::function([&answers](const rt::EventPtr&) { ++answers; }));
    const auto reply = rt::makeEvent<CommandEvent>(CommandEvent::RESULT);
    reply->setResult(rt::Value(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    action->handleResult(reply);
    if (answers != 1)
        __builtin_trap();
    return 0;
}
