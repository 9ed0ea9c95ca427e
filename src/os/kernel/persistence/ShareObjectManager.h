#pragma once

#include "os/kernel/persistence/IPersistenceManager.h"
#include "rt/core/Object.h"
#include "rt/storage/SharedObject.h"

namespace os::kernel::persistence {

// The settings store over the runtime's local shared objects: every entry
// lives in the local store "persistence" at "/", which is opened again for
// each operation and writes itself to disk after every change (and when the
// program quits), so load() and save() have nothing to do.
class ShareObjectManager : public rt::Object, public IPersistenceManager {
    RT_OBJECT
public:
    static inline const QString PERSISTENCE = QStringLiteral("persistence");

    static std::shared_ptr<ShareObjectManager> getInstance();

    // The local store of that name at that path. Every local store of the
    // application is private to it, so the secure flag changes nothing.
    rt::SharedObjectPtr getLocalObject(const QString& name, const QString& localPath = QString(),
                                       bool secure = false) const;
    // Remote shared stores (on a streaming server) are not offered by this
    // runtime: UnsupportedError.
    rt::ObjectPtr getRemoteObject(const QString& name, const QString& remotePath = QString(), bool persistence = false,
                                  bool secure = false) const;
    // The local store "persistence" at "/".
    rt::SharedObjectPtr getPersistenceObject() const;

    rt::Value getProperty(const QString& key) override;
    void setProperty(const QString& key, const rt::Value& value) override;
    // Nothing to read ahead: false.
    bool load() override;
    // Writes what is still unwritten at once; answers false all the same,
    // as callers expect of this store.
    bool save() override;
    // Removes every entry.
    void clear() override;
};

using ShareObjectManagerPtr = std::shared_ptr<ShareObjectManager>;

} // namespace os::kernel::persistence
