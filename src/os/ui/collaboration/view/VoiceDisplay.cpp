/*
 * Adapts the general voice item to the chat through three overrides: a check before playing, the
 * directory for local copies, and the test a copy's path must pass. Loading and playing stay in
 * the base class.
 */
#include "os/ui/collaboration/view/VoiceDisplay.h"

#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration::view {

RT_DEFINE_CLASS(VoiceDisplay, "os.ui.collaboration.view::VoiceDisplay", b)
{
    b.base<control::UserVoiceDisplay>();
}

VoiceDisplay::VoiceDisplay() = default;
VoiceDisplay::~VoiceDisplay() = default;

void VoiceDisplay::playVoice()
{
    // Playing is refused only when both the item's own server address and the shared one are
    // missing.
    if (fileServerURL().isEmpty() && control::file::controller::FileUploadController::getFileServerURL().isNull()) {
        fail();
        return;
    }
    control::UserVoiceDisplay::playVoice();
}

QString VoiceDisplay::copyDirectory() const
{
    return file::controller::FileManager::getUserDirectory();
}

bool VoiceDisplay::acceptsCopyPath(const QString& path) const
{
    return file::controller::FileManager::isPlainPath(path);
}

} // namespace os::ui::collaboration::view
