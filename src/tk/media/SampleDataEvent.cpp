/*
 * Carries a batch of samples through the event system; a clone is a new event with the same type
 * and its own copy of the samples.
 */
#include "tk/media/SampleDataEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SampleDataEvent, "tk.media::SampleDataEvent", b)
{
    b.base<rt::Event>();
}

SampleDataEvent::SampleDataEvent(QString type, std::vector<float> samples)
    : Event(std::move(type)), m_samples(std::move(samples))
{
}

SampleDataEvent::~SampleDataEvent() = default;

rt::EventPtr SampleDataEvent::clone() const
{
    return rt::make<SampleDataEvent>(type(), m_samples);
}

} // namespace tk
