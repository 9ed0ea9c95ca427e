#pragma once

#include "os/ui/control/file/vo/UploadFileVO.h"

namespace os::ui::collaboration::file::vo {

// The chat's send and upload item: what the input bar hands to the
// conversation screen and what the chat's upload queue holds. It is the
// upload queue's item under the chat's own class name; it never leaves the
// device.
class UploadFileVO : public control::file::vo::UploadFileVO {
    RT_OBJECT
public:
    UploadFileVO();
    ~UploadFileVO() override;
};

using UploadFileVOPtr = std::shared_ptr<UploadFileVO>;

} // namespace os::ui::collaboration::file::vo
