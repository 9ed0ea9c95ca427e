/*
 * Keeps modules in three parallel lists joined by row number. Both add methods go through append,
 * and both lookups find the row by key and read their own list.
 */
#include "os/kernel/module/ModuleDictionary.h"

#include "rt/core/Class.h"

namespace os::kernel::module {

RT_DEFINE_CLASS(ModuleDictionary, "os.kernel.module::ModuleDictionary", b)
{
    b.method("getModule", &ModuleDictionary::getModule)
        .method("getSandboxedModule", &ModuleDictionary::getSandboxedModule);
}

void ModuleDictionary::addModule(const QString& key, const IModulePtr& module)
{
    append(key, module, nullptr);
}

void ModuleDictionary::addSandboxedModule(const QString& key, const rt::ObjectPtr& module)
{
    append(key, nullptr, module);
}

// Null means either an unknown key or a row that holds a sandboxed module.
IModulePtr ModuleDictionary::getModule(const QString& key) const
{
    const qsizetype row = m_moduleKeysVector.indexOf(key);
    return row < 0 ? nullptr : m_moduleVector.at(row);
}

rt::ObjectPtr ModuleDictionary::getSandboxedModule(const QString& key) const
{
    const qsizetype row = m_moduleKeysVector.indexOf(key);
    return row < 0 ? nullptr : m_moduleFilesVector.at(row);
}

// The lists must grow together, with null in the unused column, or a row found in the key list
// would point at another module's entry.
void ModuleDictionary::append(const QString& key, const IModulePtr& module, const rt::ObjectPtr& sandboxed)
{
    m_moduleKeysVector.append(key);
    m_moduleVector.append(module);
    m_moduleFilesVector.append(sandboxed);
}

} // namespace os::kernel::module
