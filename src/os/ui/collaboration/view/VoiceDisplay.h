#pragma once

#include "os/ui/control/UserVoiceDisplay.h"

namespace os::ui::collaboration::view {

// The chat's voice clip: the controls layer's voice item (a local copy kept
// only for a clip the player took, known by the address it came from, one
// retry, "playComplete" back to "normal", stopped when it leaves the
// stage), its copies below the chat's user directory (no domain) and only
// under a plain file name, so a clip named by another user's `contentURL`
// keeps no copy and plays from the server. Without a file server no load
// starts: "normal" and the toast.
class VoiceDisplay : public control::UserVoiceDisplay {
    RT_OBJECT
public:
    VoiceDisplay();
    ~VoiceDisplay() override;

    void playVoice() override;

protected:
    QString copyDirectory() const override;
    bool acceptsCopyPath(const QString& path) const override;
};

using VoiceDisplayPtr = std::shared_ptr<VoiceDisplay>;

} // namespace os::ui::collaboration::view
