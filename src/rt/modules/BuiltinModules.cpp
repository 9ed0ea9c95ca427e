/*
 * Keeps one table of modules by id and a set of the ids already activated; add and remove clear
 * the id from that set, so a replacement gets its own classes registered.
 */
#include "rt/modules/BuiltinModules.h"

#include <QHash>
#include <QSet>

namespace rt {

namespace {
struct Table {
    QHash<QString, BuiltinModule> modules;
    QSet<QString> activated;
};

Table& table()
{
    // Built on first use, even by a static initializer.
    static Table t;
    return t;
}
} // namespace

void BuiltinModules::add(const QString& id, BuiltinModule module)
{
    table().modules.insert(id, std::move(module));
    table().activated.remove(id);
}

bool BuiltinModules::remove(const QString& id)
{
    table().activated.remove(id);
    return table().modules.remove(id) > 0;
}

std::optional<BuiltinModule> BuiltinModules::find(const QString& id)
{
    const auto it = table().modules.constFind(id);
    if (it == table().modules.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<BuiltinModule> BuiltinModules::activate(const QString& id)
{
    std::optional<BuiltinModule> module = find(id);
    if (module && !table().activated.contains(id)) {
        // Marked before the call, so a registerClasses that activates the same id again does not
        // recurse.
        table().activated.insert(id);
        if (module->registerClasses)
            module->registerClasses();
    }
    return module;
}

} // namespace rt
