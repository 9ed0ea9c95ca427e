#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/storage/File.h"

#include <QList>

namespace rt {

// The user's choice of several local files, through the installed
// FilePicker: browse() opens it; the choice ends in "select", with
// fileList() holding the chosen files in the order the picker gave them, or
// in "cancel" when the user chose none. Without a picker browse() answers
// false and "cancel" follows a turn later. The list keeps itself alive while
// the picker is open.
class FileReferenceList : public EventDispatcher {
    RT_OBJECT
public:
    static inline const QString SELECT = QStringLiteral("select");
    static inline const QString CANCEL = QStringLiteral("cancel");

    FileReferenceList();
    ~FileReferenceList() override;

    // False when no picker is installed or the list's picker is open already.
    bool browse();
    const QList<FilePtr>& fileList() const { return m_fileList; }

private:
    void chosen(const QStringList& paths);

    QList<FilePtr> m_fileList;
    bool m_browsing = false;
};

using FileReferenceListPtr = std::shared_ptr<FileReferenceList>;

} // namespace rt
