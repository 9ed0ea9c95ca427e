#pragma once

#include "os/kernel/command/AsyncCommand.h"
#include "os/kernel/event/CommandEvent.h"
#include "rt/core/Function.h"

#include <QStringList>

#include <functional>

namespace commandtest {

// Records the events that reach its listeners, as "type" or, with a
// describer, as any text the case wants to compare.
struct EventLog {
    QStringList lines;
    QList<rt::EventPtr> events;

    rt::Listener listener(const QString& prefix = QString())
    {
        return rt::Listener::function([this, prefix](const rt::EventPtr& e) {
            events.append(e);
            lines.append(prefix + e->type());
        });
    }
    // Listens to each type on the source.
    void watch(rt::IEventDispatcher& source, const QStringList& types, const QString& prefix = QString())
    {
        for (const QString& type : types)
            source.addEventListener(type, listener(prefix));
    }
    std::shared_ptr<os::kernel::event::CommandEvent> last() const
    {
        return events.isEmpty() ? nullptr : std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(events.last());
    }
};

// A function value calling `f` with the event it is given.
inline rt::Value function(std::function<void(const rt::EventPtr&)> f)
{
    return rt::Value(rt::Function::of([f](const rt::ValueList& args) {
        f(args.empty() ? nullptr : args[0].as<rt::Event>());
        return rt::Value();
    }));
}

} // namespace commandtest
