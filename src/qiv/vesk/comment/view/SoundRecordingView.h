#pragma once

#include "os/ui/mvc/view/Content.h"
#include "rt/storage/File.h"

namespace tk {
class Group;
class Label;
} // namespace tk

namespace qiv::vesk::comment::view {

// The press-and-hold voice recorder laid over a screen: a dimmed backdrop
// and the button `recordButton` ("按住说话"). Pressing it starts the media
// manager's microphone and the button reads "松开结束"; letting go anywhere
// stops it. A recording of a second or more is stored under the device's
// user directory plus `path` and raised as "recordComplete" (ActionEvent:
// data the stored file, context {fileName, during (whole seconds),
// duringlabel}); a shorter one is dropped with the toast "录音时间太短".
// Hosts close the recorder on its click, which follows the release.
class SoundRecordingView : public os::ui::mvc::view::Content {
    RT_OBJECT
public:
    static inline const QString RECORD_COMPLETE = QStringLiteral("recordComplete");
    static inline const QString PRESS = QStringLiteral("按住说话");
    static inline const QString RELEASE = QStringLiteral("松开结束");
    static inline const QString TOO_SHORT = QStringLiteral("录音时间太短");
    static constexpr std::int64_t SHORTEST_MS = 1000;

    SoundRecordingView();
    ~SoundRecordingView() override;

    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    const std::shared_ptr<tk::Group>& recordButton() const { return m_recordButton; }
    const std::shared_ptr<tk::Label>& recordLabel() const { return m_recordLabel; }
    bool recording() const { return m_recording; }

    // The press and the release, as the button's pointer events drive them.
    void startRecording();
    void stopRecording();
    // The duration label of a clip of that many seconds.
    static QString durationLabel(int seconds);

protected:
    void createChildren() override;

private:
    void recordedHandler(const rt::EventPtr& event);
    void pressHandler(const rt::EventPtr& event);
    void releaseHandler(const rt::EventPtr& event);
    // Moves the recording under the user directory plus `path`.
    rt::FilePtr store(const rt::FilePtr& recorded) const;

    QString m_path;
    std::shared_ptr<tk::Group> m_recordButton;
    std::shared_ptr<tk::Label> m_recordLabel;
    std::int64_t m_startedAt = 0;
    bool m_recording = false;
    rt::FilePtr m_recorded;
};

} // namespace qiv::vesk::comment::view
