#pragma once

#include "rt/events/Event.h"

namespace os::ui::media {

// The progress of a recording: `time`, the milliseconds elapsed. Neither
// bubbles nor can be cancelled; a copy keeps type and time.
class RecordingEvent final : public rt::Event {
    RT_OBJECT
public:
    static inline const QString RECORDING = QStringLiteral("recording");

    explicit RecordingEvent(QString type = RECORDING, double time = 0);
    ~RecordingEvent() override;

    double time() const { return m_time; }
    void setTime(double time) { m_time = time; }

    rt::EventPtr clone() const override;
    QString toString() const override;

private:
    double m_time;
};

using RecordingEventPtr = std::shared_ptr<RecordingEvent>;

} // namespace os::ui::media
