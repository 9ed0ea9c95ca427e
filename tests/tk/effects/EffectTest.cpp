/*
 * Tests effects that change a component's properties over time, and the easing curves they use. A
 * test clock stands in for real time: play() starts an effect, advance() runs the loop's frames,
 * and the target's values and the collected events are then compared. Frames come every 16 ms, so
 * the advances are multiples of 16 and an effect finishes on the first frame at or past its
 * duration. The expected values are the eased fraction of the way from start to end.
 */
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/core/UIComponent.h"
#include "tk/effects/Fade.h"
#include "tk/effects/Linear.h"
#include "tk/effects/Move.h"
#include "tk/effects/Parallel.h"
#include "tk/effects/Power.h"
#include "tk/effects/Resize.h"
#include "tk/effects/Rotate3D.h"
#include "tk/effects/Sine.h"
#include "tk/events/EffectEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tk;

namespace {

class EffectTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    UIComponentPtr target = rt::make<UIComponent>();
    QStringList events;

    // Effects watched by the same test write to one list, so a stray event from a second effect
    // shows up in it. Updates are left out because they come with the frames.
    void watch(const EffectPtr& effect)
    {
        for (const QString& type : {EffectEvent::EFFECT_START, EffectEvent::EFFECT_STOP, EffectEvent::EFFECT_END})
            effect->addEventListener(
                type, rt::Listener::function([this](const rt::EventPtr& e) { events.append(e->type()); }));
    }
};

// 48 ms is three frames, hence three updates, and 48 of 100 ms takes alpha from 1 to 0.52. The
// next 64 ms passes the end, and alpha must stop at exactly 0 instead of overshooting.
TEST_F(EffectTest, AFadeRunsOnTheLoopClockFromStartToEndValues)
{
    auto fade = rt::make<Fade>(target);
    fade->setDuration(100);
    fade->setEaser(rt::make<Linear>());
    fade->setAlphaTo(0);
    int updates = 0;
    fade->addEventListener(EffectEvent::EFFECT_UPDATE, rt::Listener::function([&](const rt::EventPtr&) { ++updates; }));
    watch(fade);

    fade->play();
    EXPECT_EQ(events, QStringList{"effectStart"});
    EXPECT_TRUE(fade->isPlaying());
    clock.advance(48);
    EXPECT_EQ(fade->playheadTime(), 48);
    EXPECT_NEAR(target->alpha(), 0.52, 1e-9) << "the alpha the target had is the start";
    EXPECT_EQ(updates, 3);
    clock.advance(64);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_EQ(events, (QStringList{"effectStart", "effectEnd"}));
}

// Without an easer progress is linear: 96 of 200 ms gives x = 96. Both ways of finishing raise
// "effectEnd", but only stop() raises "effectStop" before it, so that event tells an interrupted
// run from a completed one.
TEST_F(EffectTest, StopLeavesTheValuesAndEndJumpsToTheEnd)
{
    auto move = rt::make<Move>(target);
    move->setDuration(200);
    move->setEaser(nullptr);
    move->setXFrom(0);
    move->setXTo(200);
    watch(move);
    move->play();
    clock.advance(96);
    move->stop();
    EXPECT_EQ(target->x(), 96);
    EXPECT_EQ(events, (QStringList{"effectStart", "effectStop", "effectEnd"}));
    clock.advance(200);
    EXPECT_EQ(target->x(), 96) << "a stopped effect stays stopped";

    events.clear();
    move->play();
    clock.advance(16);
    move->end();
    EXPECT_EQ(target->x(), 200);
    EXPECT_EQ(events, (QStringList{"effectStart", "effectEnd"}));
}

// The clock is never advanced here: the end value and both events must be there when play()
// returns.
TEST_F(EffectTest, AZeroDurationEndsInsidePlay)
{
    auto fade = rt::make<Fade>(target);
    fade->setDuration(0);
    fade->setAlphaTo(0.25);
    watch(fade);
    fade->play();
    EXPECT_EQ(target->alpha(), 0.25);
    EXPECT_EQ(events, (QStringList{"effectStart", "effectEnd"}));
}

// The centre of 200 by 100 is 100,50, set as soon as play() is called. The bitmap cache is on only
// while the effect runs and must be off again afterwards.
TEST_F(EffectTest, Rotate3DTurnsAboutTheCentreAsACachedSnapshotWithSineEasing)
{
    target->setActualSize(200, 100);
    auto rotate = rt::make<Rotate3D>(target);
    rotate->setAutoCenterTransform(true);
    rotate->setAngleYFrom(0);
    rotate->setAngleYTo(180);
    EXPECT_EQ(rotate->duration(), Effect::DEFAULT_DURATION);
    rotate->play();
    EXPECT_EQ(target->transformX(), 100);
    EXPECT_EQ(target->transformY(), 50);
    EXPECT_TRUE(target->cacheAsBitmap());
    // 256 of 500 ms is 0.512 of the time. The second half of the sine curve gives about 0.519
    // there, so the angle is near 93.4 degrees.
    clock.advance(256);
    // Sine easing, accelerating then settling: at 256 of 500 ms just past half.
    EXPECT_NEAR(target->rotationY(), 180 * (0.5 + 0.5 * std::sin((256.0 / 500 - 0.5) / 0.5 * std::numbers::pi / 2)),
                1e-6);
    clock.advance(256);
    EXPECT_EQ(target->rotationY(), 180);
    EXPECT_EQ(target->rotationX(), 0) << "an unset angle keeps the target's";
    EXPECT_FALSE(target->cacheAsBitmap());
}

TEST_F(EffectTest, ParallelEffectsEndTogetherAfterTheLongest)
{
    auto fade = rt::make<Fade>(target);
    fade->setDuration(50);
    fade->setAlphaTo(0);
    auto move = rt::make<Move>(target);
    move->setDuration(150);
    move->setXTo(30);
    auto both = rt::make<Parallel>(std::vector<EffectPtr>{fade, move});
    EXPECT_EQ(both->duration(), 150);
    watch(both);
    // The child is watched along with the group, so any event of its own would make the final list
    // longer than two.
    watch(fade);
    both->play();
    clock.advance(64);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_TRUE(both->isPlaying());
    clock.advance(96);
    EXPECT_EQ(target->x(), 30);
    EXPECT_EQ(events, (QStringList{"effectStart", "effectEnd"})) << "children raise nothing of their own";
}

// 48 of 100 ms covers 12 of the 25 units from 125 to 100, leaving 113.
TEST_F(EffectTest, AResizeChangesOnlyTheSizesItWasGiven)
{
    target->setWidth(300);
    target->setHeight(125);
    auto resize = rt::make<Resize>(target);
    resize->setDuration(100);
    resize->setHeightTo(100);
    resize->play();
    clock.advance(48);
    EXPECT_NEAR(target->height(), 113, 1e-9) << "linear from the height the target had";
    clock.advance(64);
    EXPECT_EQ(target->height(), 100);
    EXPECT_EQ(target->width(), 300) << "a size with neither end set is left alone";
}

// The inner block drops the only named pointer, so from there on just the running effect can keep
// itself alive. It must let go when it ends, or it would leak.
TEST_F(EffectTest, APlayingEffectKeepsItselfAliveUntilItEnds)
{
    std::weak_ptr<Effect> weak;
    {
        auto fade = rt::make<Fade>(target);
        fade->setDuration(32);
        fade->setAlphaTo(0);
        weak = fade;
        fade->play();
    }
    EXPECT_FALSE(weak.expired());
    clock.advance(48);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_TRUE(weak.expired());
}

TEST(EasingTest, CurvesMeetAtTheirEndsAndEaseInTheMiddle)
{
    const Sine sine(0.5);
    const Power power(0.5, 3);
    for (const IEaser* easer : std::initializer_list<const IEaser*>{&sine, &power}) {
        EXPECT_NEAR(easer->ease(0), 0, 1e-12);
        EXPECT_NEAR(easer->ease(0.5), 0.5, 1e-12);
        EXPECT_NEAR(easer->ease(1), 1, 1e-12);
        EXPECT_LT(easer->ease(0.1), 0.1) << "slow start";
        EXPECT_GT(easer->ease(0.9), 0.9) << "slow end";
    }
    // The first half of the time is the accelerating part: 0.25 is halfway through it, so the
    // result is half of 0.5 cubed, 0.0625. With the whole time accelerating, 0.5 squared is 0.25.
    EXPECT_NEAR(power.ease(0.25), 0.5 * std::pow(0.5, 3), 1e-12);
    EXPECT_NEAR(Power(1, 2).ease(0.5), 0.25, 1e-12) << "all acceleration";
}

} // namespace
