#pragma once

#include "rt/core/WeakRef.h"
#include "rt/storage/File.h"
#include "tk/containers/Group.h"

#include <cstdint>

namespace tk {
class Label;
class Rect;
class StageRoot;
} // namespace tk

namespace os::ui::media {
class IMediaManager;
}

namespace os::ui::control {
class LinkButton;
class TimerField;
} // namespace os::ui::control

namespace os::ui::collaboration::chat::view {

// The chat bar's press-and-hold voice recorder. States "voiceReady"
// ("按住说话", idle) and "voiceEnd" ("松开结束", while held).
//
// A press on `recordBtn` listens for the media manager's
// "microphoneComplete", starts the microphone and `timerField`, and raises
// "startRecoding" (a second press starts afresh). A release ends the
// recording wherever the finger is lifted (the recorder hears the stage
// while it records): the microphone stops (its completion arrives inside
// that call), "endRecoding" follows. A release on the button while nothing
// records raises "endRecoding" alone. A completion before the timer's first
// tick shows the toast "录音时间太短" (so does a release that short with no
// clip at all); otherwise the WAV is read and
// copied to the user directory + `path` + "/" + its name, and
// "recordComplete" raised with the copy as data and the summary
// {fileName, during, duringlabel} as context.
//
// discard() drops a recording under way: the microphone stops, its WAV is
// deleted, "endRecoding" tells the host the hold is over, and no
// "recordComplete" follows. It runs when the recorder leaves the stage; the
// bar calls it when its voice pane closes.
//
// The media manager is `mediaManager`, else Surface::mediaManager(). Reads
// under way hold the recorder weakly.
class SoundRecordingView : public tk::Group {
    RT_OBJECT
public:
    static inline const QString VOICE_READY = QStringLiteral("voiceReady");
    static inline const QString VOICE_END = QStringLiteral("voiceEnd");
    static inline const QString READY_TEXT = QStringLiteral("按住说话");
    static inline const QString END_TEXT = QStringLiteral("松开结束");
    static inline const QString TOO_SHORT = QStringLiteral("录音时间太短");
    static inline const QString START_RECODING = QStringLiteral("startRecoding");
    static inline const QString END_RECODING = QStringLiteral("endRecoding");
    static inline const QString RECORD_COMPLETE = QStringLiteral("recordComplete");

    SoundRecordingView();
    ~SoundRecordingView() override;

    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::uint32_t color);
    double backgroundAlpha() const { return m_backgroundAlpha; }
    void setBackgroundAlpha(double alpha);
    // Shows the timer field while idle too (it always shows while held).
    bool labelVisible() const { return m_labelVisible; }
    void setLabelVisible(bool visible);
    const std::shared_ptr<media::IMediaManager>& mediaManager() const { return m_mediaManager; }
    void setMediaManager(const std::shared_ptr<media::IMediaManager>& manager) { m_mediaManager = manager; }

    const std::shared_ptr<control::TimerField>& timerField() const { return m_timerField; }
    const std::shared_ptr<control::LinkButton>& recordBtn() const { return m_recordBtn; }
    const std::shared_ptr<tk::Label>& stateLabel() const { return m_stateLabel; }
    bool recording() const { return m_recording; }

    // What a press and a release on the button do.
    void press();
    void release();
    void discard();

    // The storage path a file of that name is copied to under `folder`
    // (below the chat's user directory, without the leading "/").
    static QString copyTarget(const QString& folder, const QString& name);

protected:
    // Where the clip of that name is copied (a storage path); recorders of
    // other areas keep their clips elsewhere.
    virtual QString copyTargetOf(const QString& name) const { return copyTarget(m_path, name); }
    // Whether the copy under way keeps the recorder alive until it is
    // raised (for hosts that drop the recorder on the release).
    virtual bool holdsUntilCopied() const { return false; }
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    std::shared_ptr<media::IMediaManager> manager() const;
    void buttonDown(const rt::EventPtr& event);
    void buttonUp(const rt::EventPtr& event);
    void stageUp(const rt::EventPtr& event);
    void microphoneComplete(const rt::EventPtr& event);
    void listenToStage(bool listen);
    void showTimer();
    // Stops the microphone without a result; the caller says what follows.
    void stopDiscarding();

    QString m_path = QStringLiteral("/chat");
    std::uint32_t m_backgroundColor = 0x000000;
    double m_backgroundAlpha = 0.3;
    bool m_labelVisible = false;
    std::shared_ptr<media::IMediaManager> m_mediaManager;
    std::shared_ptr<control::TimerField> m_timerField;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Label> m_stateLabel;
    std::shared_ptr<control::LinkButton> m_recordBtn;
    std::shared_ptr<tk::Label> m_recordIcon;
    bool m_recording = false;
    bool m_discarding = false;
    // A clip came for the recording under way.
    bool m_completed = false;
    // The stage heard (weakly).
    std::weak_ptr<rt::Object> m_listenedStage;
};

using SoundRecordingViewPtr = std::shared_ptr<SoundRecordingView>;

} // namespace os::ui::collaboration::chat::view
