/*
 * Wraps a built-in module as an event dispatcher that makes the module's main object on request.
 */
#include "rt/modules/ModuleFactory.h"

#include "rt/core/Class.h"
#include "rt/loop/Loop.h"

namespace rt {

RT_DEFINE_CLASS(ModuleFactory, "rt.modules::ModuleFactory", b)
{
    b.base<EventDispatcher>().method("create",
                                     [](ModuleFactory& f, const ValueList& args) { return Value(f.create(args)); });
}

ModuleFactory::ModuleFactory(BuiltinModule module) : m_module(std::move(module)) {}

void ModuleFactory::announceReady()
{
    // With this as owner, the task is dropped if the factory dies first. The flag is set before
    // the event, so listeners already see isReady() true.
    Loop::callLater(this, [this] {
        m_ready = true;
        dispatchEvent(makeEvent(Event::READY));
    });
}

ObjectPtr ModuleFactory::create(const ValueList&) const
{
    return m_module.create ? m_module.create() : nullptr;
}

} // namespace rt
