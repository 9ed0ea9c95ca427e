#pragma once

#include "rt/core/Object.h"
#include "rt/core/PlainObject.h"

namespace rt {

// A named local store of small values that survive restarts: its `data` is a
// plain object whose entries are kept, with their types, in one file of the
// application storage. Callers only set entries; the store writes itself:
// a change schedules one write on the next turn of the loop (a burst of sets
// costs one write), and whatever is still unwritten goes out when the program
// quits (flushAll, run as the application object goes): the last write, as a
// store never writes from its destructor. A write that fails is reported once
// until one succeeds; the store stays changed, so the next change or flush
// tries again. Changes made deep inside an entry
// (an element pushed onto a stored array) are not seen as they happen and
// reach the file with the next write.
//
// A file is replaced as a whole (written aside, then renamed over the old
// one), so a crash or another process writing at the same time never leaves
// a half-written store: each reader sees one complete version; temporary
// files that an interrupted write left behind are removed when the store is
// next opened. The file carries a checksum. A file that cannot be read back
// (it cannot be opened, or it is corrupt, truncated, from another program)
// gives an empty store and a warning naming where it was set aside
// ("<file>.corrupt"), so that the next write does not take it. When it cannot
// even be moved, the store holds back its writes for the rest of the process
// (one warning says so): the entries it is given stay in memory, the file
// stays as it is.
class SharedObject final : public Object {
    RT_OBJECT
public:
    // The store of that name under the local path ("/" and none are the same
    // root), the same object for the rest of the process; read from its file
    // on first request. A name is non-empty and holds none of
    // ~%&\;:"',<>?#/ or spaces; the local path stays inside the application
    // storage (no ".." segment). ArgumentError otherwise.
    static std::shared_ptr<SharedObject> getLocal(const QString& name, const QString& localPath = {});
    // Writes every store with unwritten changes; the program calls it when it
    // quits (it also runs when the application object goes).
    static void flushAll();

    // Use getLocal.
    SharedObject(QString name, QString filePath);
    ~SharedObject() override;

    const QString& name() const { return m_name; }
    // The store's file (absolute).
    const QString& filePath() const { return m_filePath; }
    const PlainObjectPtr& data() const { return m_data; }

    // Writes the entries now when they changed since the last write; false
    // (and a warning) when they could not be written.
    bool flush();
    // Entries changed since the last write.
    bool isDirty() const { return m_dirty; }
    // The file could be neither read nor set aside: nothing is written.
    bool writesHeld() const { return m_writesHeld; }

private:
    friend class SharedObjectData;

    void changed();
    void read();
    void setAside(const QString& why);
    void removeLeftovers() const;
    bool write();
    bool writeFailed(const QString& why);

    QString m_name;
    QString m_filePath;
    PlainObjectPtr m_data;
    bool m_dirty = false;
    bool m_writeScheduled = false;
    bool m_writeFailing = false;
    bool m_writesHeld = false;
};

using SharedObjectPtr = std::shared_ptr<SharedObject>;

} // namespace rt
