#pragma once

#include "os/ui/control/file/view/FileListItemRenderer.h"

namespace os::ui::collaboration::file::view {

// One row of the chat's picker: the controls layer's chooser row (preview,
// name over date and size label, the check box `cbSelected`, the
// `moreButton`, a separator, the density class's least height; a tap but on
// the more button flips the tick and raises "selected" on the list).
class FileListItemRenderer : public control::file::view::FileListItemRenderer {
    RT_OBJECT
public:
    FileListItemRenderer();
    ~FileListItemRenderer() override;
};

} // namespace os::ui::collaboration::file::view
