#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"
#include "rt/storage/File.h"

#include <QString>

namespace os::ui::control::file::vo {

// One file of the file chooser: the stored file entry, whether it is ticked
// and the preview its row shows. Setting `file` decides `source` by the
// file's media type: a picture previews itself (its local address), a
// recording shows the voice icon (VOICE_ICON), any other type none. `date`
// is the file's creation date as "YYYY-MM-DD", `sizeLabel` its size as
// FileManager::formatSize writes it. `selected` and `source` announce a
// real change as "propertyChange".
class FileSelectionVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString VOICE_ICON = QStringLiteral("app:/ui/voice_icon.png");
    static inline const QString DATE_PATTERN = QStringLiteral("YYYY-MM-DD");

    FileSelectionVO();
    ~FileSelectionVO() override;

    const rt::FilePtr& file() const { return m_file; }
    void setFile(const rt::FilePtr& file);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);

    QString date() const;
    double size() const;
    QString sizeLabel() const;
    // "image", "voice", "video" or "file".
    virtual QString type() const;

    // Deletes the file at once; the failure reaches the caller (rt::IOError).
    void deleteFile();

private:
    rt::FilePtr m_file;
    bool m_selected = false;
    rt::Value m_source = rt::Value::null();
};

using FileSelectionVOPtr = std::shared_ptr<FileSelectionVO>;

} // namespace os::ui::control::file::vo
