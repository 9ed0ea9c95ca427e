#include "os/ui/collaboration/file/vo/UploadFileVO.h"

#include "rt/core/Class.h"

namespace os::ui::collaboration::file::vo {

RT_DEFINE_CLASS(UploadFileVO, "os.ui.collaboration.file.vo::UploadFileVO", b)
{
    b.base<control::file::vo::UploadFileVO>();
}

UploadFileVO::UploadFileVO() = default;
UploadFileVO::~UploadFileVO() = default;

} // namespace os::ui::collaboration::file::vo
