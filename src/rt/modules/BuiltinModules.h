#pragma once

#include "rt/core/Object.h"

#include <QString>

#include <functional>
#include <optional>

namespace rt {

// A module compiled into the program.
struct BuiltinModule {
    // Makes the module's main object.
    std::function<ObjectPtr()> create;
    // Makes the module's classes known to the class registry (by name); run
    // once, when the module is first loaded.
    std::function<void()> registerClasses;
};

// The modules that the program can load, by module id. Module code is never
// taken from the network: loading a module file fetches it from its address,
// but what becomes live is only the built-in module of that id, and an id
// without one fails like a file that cannot be loaded.
class BuiltinModules {
public:
    BuiltinModules() = delete;

    // Adds or replaces the module of an id.
    static void add(const QString& id, BuiltinModule module);
    static bool remove(const QString& id);
    static std::optional<BuiltinModule> find(const QString& id);
    // The module of that id with its classes registered (the first time);
    // nothing when the program has no module of that id.
    static std::optional<BuiltinModule> activate(const QString& id);
};

} // namespace rt
