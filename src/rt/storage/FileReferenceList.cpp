/*
 * Keeps the one FilePicker installed for the process and runs a list's choice through it: browse()
 * opens the picker, whose callback hands the paths to chosen(), which ends in "select" or
 * "cancel". m_browsing refuses a second browse() until that callback has come.
 */
#include "rt/storage/FileReferenceList.h"

#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "rt/storage/FilePicker.h"

namespace rt {

namespace {
FilePickerPtr& picker()
{
    static FilePickerPtr installed;
    return installed;
}
} // namespace

void FilePicker::install(FilePickerPtr installed)
{
    picker() = std::move(installed);
}

FilePickerPtr FilePicker::installed()
{
    return picker();
}

RT_DEFINE_CLASS(FileReferenceList, "rt.storage::FileReferenceList", b)
{
    b.base<EventDispatcher>().method("browse", &FileReferenceList::browse);
}

FileReferenceList::FileReferenceList() = default;
FileReferenceList::~FileReferenceList() = default;

bool FileReferenceList::browse()
{
    if (m_browsing)
        return false;
    const FilePickerPtr chooser = FilePicker::installed();
    if (!chooser) {
        Loop::callLater([list = self<FileReferenceList>()] { list->dispatchEvent(makeEvent(CANCEL)); });
        return false;
    }
    m_browsing = true;
    chooser->pickFiles([list = self<FileReferenceList>()](const QStringList& paths) { list->chosen(paths); });
    return true;
}

void FileReferenceList::chosen(const QStringList& paths)
{
    // Cleared before the events go out, so that a listener may call browse() again.
    m_browsing = false;
    // A cancelled choice leaves the earlier file list as it was.
    if (paths.isEmpty()) {
        dispatchEvent(makeEvent(CANCEL));
        return;
    }
    m_fileList.clear();
    for (const QString& path : paths)
        m_fileList.append(File::create(path));
    dispatchEvent(makeEvent(SELECT));
}

} // namespace rt
