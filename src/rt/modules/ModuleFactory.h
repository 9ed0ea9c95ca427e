#pragma once

#include "rt/modules/BuiltinModules.h"
#include "rt/events/EventDispatcher.h"

namespace rt {

// The factory of a loaded module: it announces "ready" once the module can
// make its main object, and then makes it with create().
class ModuleFactory : public EventDispatcher {
    RT_OBJECT
public:
    ModuleFactory() = default;
    explicit ModuleFactory(BuiltinModule module);

    // Sends "ready" on the next turn of the loop, so that a listener added
    // right after the load completed hears it.
    void announceReady();
    bool isReady() const { return m_ready; }

    // A new main object of the module; null when the module makes none.
    // The arguments are the platform's and go unused.
    ObjectPtr create(const ValueList& args = {}) const;

private:
    BuiltinModule m_module;
    bool m_ready = false;
};

using ModuleFactoryPtr = std::shared_ptr<ModuleFactory>;

} // namespace rt
