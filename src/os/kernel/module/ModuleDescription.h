#pragma once

#include "rt/core/Object.h"

#include <QList>
#include <QString>

#include <memory>

namespace os::kernel::module {

// One module of a descriptor: its id, display name, install path, the
// address its file is loaded from, and how it is to be loaded.
class ModuleDescription : public rt::Object {
    RT_OBJECT
public:
    ModuleDescription(QString moduleIdentifier, QString moduleDisplayName, QString moduleInstallPath,
                      QString moduleResourcePath, bool isLoadToApplication = false, bool isForceInstall = false);

    const QString& moduleIdentifier() const { return m_moduleIdentifier; }
    const QString& moduleDisplayName() const { return m_moduleDisplayName; }
    // Relative to the application's storage directory.
    const QString& moduleInstallPath() const { return m_moduleInstallPath; }
    const QString& moduleResourcePath() const { return m_moduleResourcePath; }
    // True: installed into storage and checked before it is loaded; false:
    // loaded from its resource path.
    bool isLoadToApplication() const { return m_isLoadToApplication; }
    bool isForceInstall() const { return m_isForceInstall; }

private:
    const QString m_moduleIdentifier;
    const QString m_moduleDisplayName;
    const QString m_moduleInstallPath;
    const QString m_moduleResourcePath;
    const bool m_isLoadToApplication;
    const bool m_isForceInstall;
};

using ModuleDescriptionPtr = std::shared_ptr<ModuleDescription>;
using ModuleDescriptionVector = QList<ModuleDescriptionPtr>;
// A description list shared between its owner and the cursors over it.
using ModuleDescriptionVectorPtr = std::shared_ptr<ModuleDescriptionVector>;

} // namespace os::kernel::module
