#pragma once

#include "os/ui/collaboration/chat/view/SoundRecordingView.h"

namespace tk {
class VGroup;
}

namespace qiv::vesk::comment::view {

// The press-and-hold voice recorder of the comment bar and the report
// composer: the chat's recorder (states "voiceReady" "按住说话" and
// "voiceEnd" "松开结束", the too-short toast "录音时间太短", the summary
// {fileName, during, duringlabel} of "recordComplete", a recording dropped
// when the recorder leaves the stage) with the clip copied to the control
// layer's user directory ("/" + application + "/" + domain + "/" + user)
// + `path` + "/" + its name. `path` has no default: the host sets it before
// the first press. The state label and the button stand in a vertical group
// over the background.
//
// The copy under way keeps the recorder alive, so a host that closes and
// drops it on the releasing tap still gets its "recordComplete".
class SoundRecordingView : public os::ui::collaboration::chat::view::SoundRecordingView {
    RT_OBJECT
public:
    SoundRecordingView();
    ~SoundRecordingView() override;

    // The storage path a clip of that name is copied to under `folder`.
    static QString copyTarget(const QString& folder, const QString& name);

protected:
    QString copyTargetOf(const QString& name) const override { return copyTarget(path(), name); }
    bool holdsUntilCopied() const override { return true; }
    void createChildren() override;

private:
    std::shared_ptr<tk::VGroup> m_controls;
};

using SoundRecordingViewPtr = std::shared_ptr<SoundRecordingView>;

} // namespace qiv::vesk::comment::view
