#include "os/ui/collaboration/file/vo/FileSelectionVO.h"

#include "os/ui/collaboration/file/controller/FileManager.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration::file::vo {

RT_DEFINE_CLASS(FileSelectionVO, "os.ui.collaboration.file.vo::FileSelectionVO", b)
{
    b.base<control::file::vo::FileSelectionVO>();
}

FileSelectionVO::FileSelectionVO() = default;
FileSelectionVO::~FileSelectionVO() = default;

QString FileSelectionVO::type() const
{
    // A folder has no type of its own: it is a "file".
    return controller::FileManager::getFileMediaType(file() && !file()->isDirectory() ? file()->type() : QString());
}

} // namespace os::ui::collaboration::file::vo
