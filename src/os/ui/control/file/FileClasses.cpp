/*
 * Registers the file classes of the controller, vo and view namespaces in one call, so that the
 * registry knows them all once registerFileClasses() has returned.
 */
#include "os/ui/control/file/FileClasses.h"

#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/control/file/view/FileListItemRenderer.h"
#include "os/ui/control/file/view/FileListView.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "os/ui/control/file/vo/UploadFileVO.h"
#include "rt/core/Class.h"

namespace os::ui::control::file {

void registerFileClasses()
{
    rt::registerClasses<controller::FileUploadController, vo::UploadFileVO, vo::FileSelectionVO,
                        view::FileListItemRenderer, view::FileListView>();
}

} // namespace os::ui::control::file
