/*
 * Gives the media player's event its class record, its copying and its text form, all drawn from
 * values that the constructor sets once.
 */
#include "tk/media/MediaEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(MediaEvent, "tk.media::MediaEvent", b)
{
    b.base<rt::Event>()
        .property("state", &MediaEvent::state)
        .property("time", &MediaEvent::time)
        .property("bytes", &MediaEvent::bytes);
}

MediaEvent::MediaEvent(QString type, QString state, double time, double bytes)
    : Event(std::move(type)), m_state(std::move(state)), m_time(time), m_bytes(bytes)
{
}

MediaEvent::~MediaEvent() = default;

rt::EventPtr MediaEvent::clone() const
{
    // The copy takes only what is passed here, so a field added to the class must join this list
    // or clones lose it.
    return rt::make<MediaEvent>(type(), m_state, m_time, m_bytes);
}

QString MediaEvent::toString() const
{
    return formatToString(QStringLiteral("MediaEvent"), {QStringLiteral("type"), QStringLiteral("state"),
                                                         QStringLiteral("time"), QStringLiteral("bytes")});
}

} // namespace tk
