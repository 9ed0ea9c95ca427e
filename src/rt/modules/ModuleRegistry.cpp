/*
 * Hands out one shared ModuleInfo per address from a table that a reset of the singletons deletes
 * and the next request makes anew.
 */
#include "rt/modules/ModuleRegistry.h"

#include "rt/core/Singletons.h"

#include <QHash>

namespace rt {

ModuleInfoPtr ModuleRegistry::getModule(const QString& url, const QString& moduleId)
{
    static QHash<QString, ModuleInfoPtr>* records = nullptr;
    if (!records) {
        records = new QHash<QString, ModuleInfoPtr>;
        Singletons::onCreated([] {
            delete records;
            records = nullptr;
        });
    }
    ModuleInfoPtr& record = (*records)[url];
    // operator[] has just added a null entry for a new address.
    if (!record)
        record = make<ModuleInfo>(url, moduleId.isNull() ? url : moduleId);
    return record;
}

} // namespace rt
