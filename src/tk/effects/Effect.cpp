/*
 * Runs an animation against the loop's clock. play() captures the start values, shows time zero
 * and registers a frame listener; tick() then derives the elapsed time from m_startTime, applies
 * it and finishes once the duration is reached. stop(), end() and tick() all close through
 * finish(), which clears the playing state before finishPlay() and the closing events.
 */
#include "tk/effects/Effect.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"
#include "tk/events/EffectEvent.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(Effect, "tk.effects::Effect", b)
{
    b.base<rt::EventDispatcher>()
        .property("target", &Effect::target, &Effect::setTarget)
        .property("duration", &Effect::duration, &Effect::setDuration)
        .property("isPlaying", &Effect::isPlaying)
        .property("playheadTime", &Effect::playheadTime, &Effect::setPlayheadTime)
        .method("play", &Effect::play)
        .method("stop", &Effect::stop)
        .method("end", &Effect::end);
}

Effect::Effect(const DisplayObjectPtr& target) : m_target(target) {}

Effect::~Effect()
{
    if (m_frame)
        rt::Loop::removeFrameListener(m_frame);
}

void Effect::setTarget(const DisplayObjectPtr& target)
{
    m_target = target;
}

double Effect::easedFraction(double elapsed) const
{
    const double total = duration();
    // A zero duration counts as complete, which also avoids dividing by zero.
    const double fraction = total > 0 ? std::clamp(elapsed / total, 0.0, 1.0) : 1.0;
    return m_easer ? m_easer->ease(fraction) : fraction;
}

void Effect::applyTime(double elapsed)
{
    applyFraction(easedFraction(elapsed));
}

double Effect::playheadTime() const
{
    if (!m_playing)
        return m_playhead;
    // A late frame is cut to the duration: at 512 ms of 500 this gives 500, so the last tick
    // applies the exact end values.
    return std::clamp(static_cast<double>(rt::Loop::now() - m_startTime), 0.0, duration());
}

void Effect::setPlayheadTime(double ms)
{
    const double clamped = std::clamp(ms, 0.0, duration());
    m_playhead = clamped;
    if (!m_playing)
        return;
    // Seeking moves the start time: going to 200 when the clock reads 1000 sets it to 800.
    m_startTime = rt::Loop::now() - static_cast<std::int64_t>(clamped);
    tick();
}

void Effect::play()
{
    if (m_playing)
        stop();
    const auto self = this->self<Effect>();
    m_playing = true;
    m_playhead = 0;
    m_startTime = rt::Loop::now();
    captureStartValues();
    applyTime(0);
    dispatchEvent(rt::makeEvent<EffectEvent>(EffectEvent::EFFECT_START, self));
    if (duration() <= 0) {
        tick();
        return;
    }
    // The frame listener holds the effect until it ends.
    m_frame = rt::Loop::addFrameListener([self] { self->tick(); });
}

void Effect::tick()
{
    if (!m_playing)
        return;
    const auto self = this->self<Effect>();
    const double elapsed = playheadTime();
    m_playhead = elapsed;
    applyTime(elapsed);
    dispatchEvent(rt::makeEvent<EffectEvent>(EffectEvent::EFFECT_UPDATE, self));
    // An "effectUpdate" listener may have called stop() or end(), so the flag is read again to
    // avoid finishing twice.
    if (m_playing && elapsed >= duration())
        finish(false);
}

void Effect::stop()
{
    if (!m_playing)
        return;
    // Read before finish() clears m_playing, after which playheadTime() returns this stored value.
    m_playhead = playheadTime();
    finish(true);
}

void Effect::end()
{
    if (!m_playing)
        return;
    m_playhead = duration();
    applyTime(m_playhead);
    finish(false);
}

void Effect::finish(bool stopped)
{
    // Keeps the effect alive through the events below once the frame listener's reference is gone.
    const auto self = this->self<Effect>();
    m_playing = false;
    if (m_frame) {
        rt::Loop::removeFrameListener(m_frame);
        m_frame = 0;
    }
    finishPlay();
    if (stopped)
        dispatchEvent(rt::makeEvent<EffectEvent>(EffectEvent::EFFECT_STOP, self));
    dispatchEvent(rt::makeEvent<EffectEvent>(EffectEvent::EFFECT_END, self));
}

} // namespace tk
