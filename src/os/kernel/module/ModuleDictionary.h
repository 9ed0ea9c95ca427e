#pragma once

#include "os/kernel/module/IModule.h"
#include "rt/core/Object.h"

#include <QList>
#include <QStringList>

namespace os::kernel::module {

using IModulePtr = std::shared_ptr<IModule>;

// The loaded modules of a list, in the order they were added: one row per
// module with its id and either its typed module (an IModule) or, for a
// module component that is none, its sandboxed module. Rows are only
// appended; a key may repeat and lookups take its first row.
class ModuleDictionary : public rt::Object {
    RT_OBJECT
public:
    ModuleDictionary() = default;

    void addModule(const QString& key, const IModulePtr& module);
    void addSandboxedModule(const QString& key, const rt::ObjectPtr& module);
    IModulePtr getModule(const QString& key) const;
    rt::ObjectPtr getSandboxedModule(const QString& key) const;
    const QStringList& keysVector() const { return m_moduleKeysVector; }

    const QStringList& moduleKeysVector() const { return m_moduleKeysVector; }
    const QList<IModulePtr>& moduleVector() const { return m_moduleVector; }
    const QList<rt::ObjectPtr>& moduleFilesVector() const { return m_moduleFilesVector; }

private:
    void append(const QString& key, const IModulePtr& module, const rt::ObjectPtr& sandboxed);

    QStringList m_moduleKeysVector;
    QList<IModulePtr> m_moduleVector;
    QList<rt::ObjectPtr> m_moduleFilesVector;
};

using ModuleDictionaryPtr = std::shared_ptr<ModuleDictionary>;

} // namespace os::kernel::module
