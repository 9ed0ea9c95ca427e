#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/loop/Loop.h"
#include "tk/effects/IEaser.h"

#include <memory>

namespace tk {

class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// An animation of a display object over time, driven by the loop's frame
// tick (and so by a TestClock in tests). play() reads the start values,
// raises "effectStart" and then, on every frame, applies the values for the
// time elapsed (eased) and raises "effectUpdate"; once the duration has
// passed it applies the end values and raises "effectEnd". stop() leaves the
// values where they are ("effectStop", then "effectEnd"); end() jumps to the
// end values. A duration of 0 runs to the end inside play().
//
// A playing effect keeps itself alive until it ends, so a caller may drop it
// once started. The target is held weakly: an effect kept by its target (a
// view's transition) does not keep it alive.
class Effect : public rt::EventDispatcher {
    RT_OBJECT
public:
    static constexpr double DEFAULT_DURATION = 500;

    explicit Effect(const DisplayObjectPtr& target = nullptr);
    ~Effect() override;

    DisplayObjectPtr target() const { return m_target.lock(); }
    void setTarget(const DisplayObjectPtr& target);
    // Milliseconds.
    virtual double duration() const { return m_duration; }
    void setDuration(double ms) { m_duration = ms < 0 ? 0 : ms; }
    // Null: linear.
    const IEaserPtr& easer() const { return m_easer; }
    void setEaser(const IEaserPtr& easer) { m_easer = easer; }

    // Starts from the beginning; a playing effect is stopped first.
    void play();
    void stop();
    void end();
    bool isPlaying() const { return m_playing; }
    // Milliseconds since play, within 0..duration. Setting it while playing seeks.
    double playheadTime() const;
    void setPlayheadTime(double ms);

    // A state transition calls this before the new state's overrides are in
    // place, then play(): an effect may read what the state changes (a
    // target shown or hidden by it, say).
    virtual void captureBeforeStateChange() {}

protected:
    // Reads what the animation starts from (called by play, before "effectStart").
    virtual void captureStartValues() {}
    // Shows the state `elapsed` ms into the animation (0..duration). The base
    // eases elapsed / duration and calls applyFraction.
    virtual void applyTime(double elapsed);
    virtual void applyFraction(double /*fraction*/) {}
    // After the last values (end or stop): undo temporary settings.
    virtual void finishPlay() {}

    double easedFraction(double elapsed) const;

private:
    friend class Parallel;

    void tick();
    void finish(bool stopped);

    std::weak_ptr<DisplayObject> m_target;
    double m_duration = DEFAULT_DURATION;
    IEaserPtr m_easer;
    bool m_playing = false;
    std::int64_t m_startTime = 0;
    double m_playhead = 0;
    rt::Loop::Handle m_frame = 0;
};

using EffectPtr = std::shared_ptr<Effect>;

} // namespace tk
