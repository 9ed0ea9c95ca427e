/*
 * Registers the description record's getters by name and builds records from positional argument
 * lists. All members are const, so a record shared by several cursors keeps its values for its
 * whole life.
 */
#include "os/kernel/module/ModuleDescription.h"

#include "rt/core/Class.h"

namespace os::kernel::module {

RT_DEFINE_CLASS(ModuleDescription, "os.kernel.module::ModuleDescription", b)
{
    b.property("moduleIdentifier", &ModuleDescription::moduleIdentifier)
        .property("moduleDisplayName", &ModuleDescription::moduleDisplayName)
        .property("moduleInstallPath", &ModuleDescription::moduleInstallPath)
        .property("moduleResourcePath", &ModuleDescription::moduleResourcePath)
        .property("isLoadToApplication", &ModuleDescription::isLoadToApplication)
        .property("isForceInstall", &ModuleDescription::isForceInstall)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Missing arguments are tolerated: text falls back to an empty string and flags to
            // false. Two arguments, for instance, give an identifier and a display name, empty
            // paths and both flags off.
            const auto text = [&](std::size_t i) { return i < args.size() ? args[i].toString() : QString(); };
            const auto flag = [&](std::size_t i) { return i < args.size() && args[i].toBoolean(); };
            // The order must match the constructor's, since four adjacent strings and two adjacent
            // flags would swap without a compile error.
            return rt::make<ModuleDescription>(text(0), text(1), text(2), text(3), flag(4), flag(5));
        });
}

ModuleDescription::ModuleDescription(QString moduleIdentifier, QString moduleDisplayName, QString moduleInstallPath,
                                     QString moduleResourcePath, bool isLoadToApplication, bool isForceInstall)
    : m_moduleIdentifier(std::move(moduleIdentifier)),
      m_moduleDisplayName(std::move(moduleDisplayName)),
      m_moduleInstallPath(std::move(moduleInstallPath)),
      m_moduleResourcePath(std::move(moduleResourcePath)),
      m_isLoadToApplication(isLoadToApplication),
      m_isForceInstall(isForceInstall)
{
}

} // namespace os::kernel::module
