#include "os/ui/control/file/controller/FileManager.h"

#include <initializer_list>

namespace os::ui::control::file::controller {

QString FileManager::getFileMediaType(const QString& name)
{
    struct Rule {
        std::initializer_list<const char*> marks;
        const char* type;
    };
    static const Rule rules[] = {
        {{"jpg", "png", "gif", "bmp"}, "image"},
        {{"wav", "mp3"}, "voice"},
        {{"mp4", "avi", "mov"}, "video"},
    };
    const QString lower = name.toLower();
    for (const Rule& rule : rules)
        for (const char* mark : rule.marks)
            if (lower.contains(QLatin1String(mark)))
                return QString::fromLatin1(rule.type);
    return QStringLiteral("file");
}

} // namespace os::ui::control::file::controller
