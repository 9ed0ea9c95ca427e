/*
 * Implements an event whose time can be changed after it is made, so that one object can serve
 * many dispatches.
 */
#include "os/ui/media/RecordingEvent.h"

#include "rt/core/Class.h"

namespace os::ui::media {

RT_DEFINE_CLASS(RecordingEvent, "os.ui.media::RecordingEvent", b)
{
    b.base<rt::Event>().property("time", &RecordingEvent::time, &RecordingEvent::setTime);
}

RecordingEvent::RecordingEvent(QString type, double time) : Event(std::move(type)), m_time(time) {}
RecordingEvent::~RecordingEvent() = default;

rt::EventPtr RecordingEvent::clone() const
{
    // Copies the time as it stands now; later setTime() calls on the original do not reach the
    // copy.
    return rt::make<RecordingEvent>(type(), m_time);
}

QString RecordingEvent::toString() const
{
    return formatToString(QStringLiteral("RecordingEvent"), {QStringLiteral("type"), QStringLiteral("time")});
}

} // namespace os::ui::media
