#pragma once

#include "rt/events/Event.h"

namespace tk {

// What a media player reports: a new state ("mediaPlayerStateChange"), a
// playing position or a duration in seconds ("currentTimeChange",
// "durationChange"), or the bytes loaded so far ("bytesLoadedChange"). Each
// event fills the field of its kind; the others stay at their defaults.
class MediaEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString MEDIA_PLAYER_STATE_CHANGE = QStringLiteral("mediaPlayerStateChange");
    static inline const QString CURRENT_TIME_CHANGE = QStringLiteral("currentTimeChange");
    static inline const QString DURATION_CHANGE = QStringLiteral("durationChange");
    static inline const QString BYTES_LOADED_CHANGE = QStringLiteral("bytesLoadedChange");

    explicit MediaEvent(QString type, QString state = {}, double time = 0, double bytes = 0);
    ~MediaEvent() override;

    const QString& state() const { return m_state; }
    double time() const { return m_time; }
    double bytes() const { return m_bytes; }

    rt::EventPtr clone() const override;
    QString toString() const override;

private:
    QString m_state;
    double m_time;
    double m_bytes;
};

using MediaEventPtr = std::shared_ptr<MediaEvent>;

} // namespace tk
