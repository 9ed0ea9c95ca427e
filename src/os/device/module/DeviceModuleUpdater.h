#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/net/ArchiveStreamLoader.h"

#include <QString>

namespace os::device::module {

// Downloads one module package (a zip archive) and writes its entries below
// the module's folder, resolved in one of the device's folders (the root).
// Raises ModuleUpdaterEvents: "downloadProgress" (the percentage, a whole
// number; 0 when the server gives no length), "downloadComplete" when every
// entry was written, "downloadError" with its text; and a copy of the
// archive's "open". Entry names come from outside: only plain files and
// folders below the module's folder are written (no absolute name, no climb,
// no link, nothing through a link that leads out of the root); anything else
// is a failed write. The package address must be https, or http on a
// loopback host. Made by the DeviceModuleInstaller for one install.
class DeviceModuleUpdater : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString APPLICATION_STORAGE_DIRECTORY = QStringLiteral("applicationStorageDirectory");

    DeviceModuleUpdater(rt::ObjectPtr display = nullptr, QString folder = {}, QString fileName = {},
                        QString rootName = APPLICATION_STORAGE_DIRECTORY, QString downloadAddress = {},
                        bool flag = true);

    // Sets the module file to the target directory plus the file name and
    // answers false: every install downloads the package again.
    bool checkForFile(bool prompt = true, const QString& message = {});
    void downloadFile();

    // The whole percentage of `loaded` in `total`, halves upward; 0 when
    // the total is unknown (0).
    static int percentage(double loaded, double total);

    // The folder the entries are written in; empty when the root is unknown.
    const QString& targetDirectory() const { return m_targetDirectory; }
    const QString& moduleFile() const { return m_moduleFile; }
    bool writeFailed() const { return m_writeFailed; }

private:
    // The root's folder for a path (empty when the root name is unknown).
    QString resolve(const QString& path) const;
    // Creates the folders of `path` below `from`; with `lastIsFile` the last
    // element is left alone. False when a folder could not be had.
    bool createFolders(const QString& from, const QString& path, bool lastIsFile);
    bool insideRoot(const QString& path) const;
    void writeEntry(const rt::ArchiveEntryEventPtr& entry);
    void failWrite(const QString& why);
    void raiseError(const QString& text);

    QString m_rootName;
    QString m_rootDirectory;
    QString m_targetDirectory;
    QString m_fileName;
    QString m_downloadAddress;
    QString m_moduleFile;
    rt::ArchiveStreamLoaderPtr m_archive;
    bool m_writeFailed = false;
};

using DeviceModuleUpdaterPtr = std::shared_ptr<DeviceModuleUpdater>;

} // namespace os::device::module
