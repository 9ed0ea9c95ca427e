/*
 * Wraps one file as the record behind a chooser row, adding a tick and a preview source. Date,
 * size and type are worked out from the file on every read, while the tick and the source are
 * stored and changed through Changes::propertyChange so that a row can follow them. Setting the
 * file also picks the preview by type.
 */
#include "os/ui/control/file/vo/FileSelectionVO.h"

#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/dates/DateFormatter.h"

namespace os::ui::control::file::vo {

using controller::FileManager;
using util::Changes;

RT_DEFINE_CLASS(FileSelectionVO, "os.ui.control.file.vo::FileSelectionVO", b)
{
    b.base<rt::EventDispatcher>()
        .property("file", &FileSelectionVO::file, &FileSelectionVO::setFile)
        .property("selected", &FileSelectionVO::selected, &FileSelectionVO::setSelected)
        .property("source", &FileSelectionVO::source, &FileSelectionVO::setSource)
        .property("date", &FileSelectionVO::date)
        .property("size", &FileSelectionVO::size)
        .property("sizeLabel", &FileSelectionVO::sizeLabel)
        .property("type", &FileSelectionVO::type)
        .method("deleteFile", &FileSelectionVO::deleteFile);
}

FileSelectionVO::FileSelectionVO() = default;
FileSelectionVO::~FileSelectionVO() = default;

void FileSelectionVO::setFile(const rt::FilePtr& file)
{
    // Stored first, because type() reads m_file to choose the preview: an image is shown by its
    // own URL, a recording by a fixed icon.
    m_file = file;
    const QString kind = type();
    if (kind == QStringLiteral("image"))
        setSource(rt::Value(m_file->url()));
    else if (kind == QStringLiteral("voice"))
        setSource(rt::Value(VOICE_ICON));
}

void FileSelectionVO::setSelected(bool selected)
{
    Changes::propertyChange(*this, m_selected, selected, QStringLiteral("selected"));
}

void FileSelectionVO::setSource(const rt::Value& source)
{
    Changes::propertyChange(*this, m_source, source, QStringLiteral("source"));
}

QString FileSelectionVO::date() const
{
    // A missing file and a file without a creation date both give an empty text.
    const rt::DatePtr created = m_file ? m_file->creationDate() : nullptr;
    return created ? rt::DateFormatter(DATE_PATTERN).format(created) : QString();
}

double FileSelectionVO::size() const
{
    return m_file ? m_file->size() : 0;
}

QString FileSelectionVO::sizeLabel() const
{
    return FileManager::formatSize(size());
}

QString FileSelectionVO::type() const
{
    // A folder has no type of its own: it is a "file".
    return FileManager::getFileMediaType(m_file && !m_file->isDirectory() ? m_file->type() : QString());
}

void FileSelectionVO::deleteFile()
{
    // Neither m_file nor a list holding this record is changed here, so taking the row out of a
    // chooser is left to the caller.
    FileManager::removeFile(m_file);
}

} // namespace os::ui::control::file::vo
