#pragma once

#include "os/ui/control/file/vo/FileSelectionVO.h"

namespace os::ui::collaboration::file::vo {

// One file of the chat's picker: the controls layer's row, typed by the
// chat's own media rule (which also knows the phones' video format).
class FileSelectionVO : public control::file::vo::FileSelectionVO {
    RT_OBJECT
public:
    FileSelectionVO();
    ~FileSelectionVO() override;

    QString type() const override;
};

using FileSelectionVOPtr = std::shared_ptr<FileSelectionVO>;

} // namespace os::ui::collaboration::file::vo
