// State transitions: the effect of the best matching transition plays from
// the new state's overrides on, "stateChangeComplete" follows its end, a
// change without the play flag or from no state plays none, a change asked
// for while one plays ends it; a fade shows or hides a target the states
// show or hide.

#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/core/UIComponent.h"
#include "tk/effects/Fade.h"
#include "tk/effects/Linear.h"
#include "tk/effects/Parallel.h"
#include "tk/effects/Resize.h"
#include "tk/effects/Rotate.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/StateChangeEvent.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/states/Transition.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The host switches between three states, of which only "closed" has an override, hiding the
// panel. Changes of the panel's visibility therefore come from entering or leaving "closed", and
// the effects act on that same panel.
class StateTransitionTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    UIComponentPtr host = rt::make<UIComponent>();
    UIComponentPtr panel = rt::make<UIComponent>();
    QStringList events;

    void SetUp() override
    {
        const auto hide = [this] {
            return std::vector<IOverridePtr>{
                rt::make<SetProperty>(OverrideTarget(panel), QStringLiteral("visible"), rt::Value(false))};
        };
        host->setStates({rt::make<State>(QStringLiteral("open")), rt::make<State>(QStringLiteral("other")),
                         rt::make<State>(QStringLiteral("closed"), hide())});
        host->addChild(panel);
        for (const QString& type : {StateChangeEvent::CURRENT_STATE_CHANGE, ComponentEvent::STATE_CHANGE_COMPLETE})
            host->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                       // The state is read when the event arrives, so each entry
                                       // shows which state the host was in at that moment and not
                                       // just that something changed.
                                       events.append(e->type() + u':' + host->currentState());
                                   }));
        // Initialising enters the first state, "open", and whatever that raises is cleared, so a
        // test's list holds only its own changes.
        host->initialize();
        events.clear();
    }
    // No alpha ends are set, so the fade takes them from whether the state change shows or hides
    // the panel.
    std::shared_ptr<Fade> fade(double ms)
    {
        auto made = rt::make<Fade>(panel);
        made->setDuration(ms);
        return made;
    }
};

// The wildcard is listed before the exact match, so picking the first fit would play the wrong
// effect. While the fade runs the panel stays visible although "closed" hides it, or there would
// be nothing to see; at 96 of 200 ms alpha is 0.52. Once done it is hidden and its alpha put back
// to 1.
TEST_F(StateTransitionTest, TheBestMatchPlaysAndCompletesAtItsEnd)
{
    const auto exact = fade(200);
    const auto anyFrom = fade(50);
    host->setTransitions({rt::make<Transition>(Transition::ANY, QStringLiteral("closed"), anyFrom),
                          rt::make<Transition>(QStringLiteral("open"), QStringLiteral("closed"), exact),
                          rt::make<Transition>()});
    host->setCurrentState(QStringLiteral("closed"));
    EXPECT_EQ(events, QStringList{"currentStateChange:closed"}) << "overrides first, completion later";
    EXPECT_EQ(host->playingTransitionEffect(), exact) << "both states named wins over a wildcard";
    EXPECT_FALSE(anyFrom->isPlaying());
    EXPECT_TRUE(panel->visible()) << "the fading panel stays shown";
    clock.advance(96);
    EXPECT_NEAR(panel->alpha(), 0.52, 0.01);
    clock.advance(112);
    EXPECT_EQ(events, (QStringList{"currentStateChange:closed", "stateChangeComplete:closed"}));
    EXPECT_FALSE(panel->visible()) << "hidden at the end";
    EXPECT_EQ(panel->alpha(), 1) << "its alpha back for the next showing";
    EXPECT_FALSE(host->playingTransitionEffect());
}

TEST_F(StateTransitionTest, AShowingFadeStartsFromTransparent)
{
    // The play flag is false, so this only sets up the hidden panel. The next change then has
    // something to show.
    host->setCurrentState(QStringLiteral("closed"), false);
    host->setTransitions({rt::make<Transition>(QStringLiteral("closed"), QStringLiteral("open"), fade(200))});
    host->setCurrentState(QStringLiteral("open"));
    EXPECT_TRUE(panel->visible());
    // Checked before the clock moves: alpha must be 0 at once, or the panel would flash at full
    // strength before the first frame.
    EXPECT_EQ(panel->alpha(), 0);
    clock.advance(208);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(events.last(), "stateChangeComplete:open");
}

// The cases run on one host, each starting from the state the previous one left. Open to closed
// has a transition but no play flag; closed to open and open to other have the flag but no match.
// Both events must come without the clock moving.
TEST_F(StateTransitionTest, NoTransitionWithoutThePlayFlagOrAMatch)
{
    host->setTransitions({rt::make<Transition>(QStringLiteral("open"), QStringLiteral("closed"), fade(200))});
    const struct {
        const char* state;
        bool play;
    } cases[] = {{"closed", false}, {"open", true}, {"other", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        events.clear();
        host->setCurrentState(QString::fromLatin1(c.state), c.play);
        EXPECT_FALSE(host->playingTransitionEffect());
        EXPECT_EQ(events, (QStringList{QStringLiteral("currentStateChange:") + c.state,
                                       QStringLiteral("stateChangeComplete:") + c.state}));
    }
    EXPECT_TRUE(panel->visible());
}

// Asking for "open" at 48 ms first finishes the closing fade, and its completion still reads
// "closed" because the host has not switched yet. That finish hides the panel and restores its
// alpha, so the opening fade starts from 0 and not from the 0.76 or so reached by then. Its own
// completion is the fourth event.
TEST_F(StateTransitionTest, AChangeWhileOnePlaysEndsIt)
{
    const auto closing = fade(200);
    host->setTransitions({rt::make<Transition>(QStringLiteral("open"), QStringLiteral("closed"), closing),
                          rt::make<Transition>(QStringLiteral("closed"), QStringLiteral("open"), fade(200))});
    host->setCurrentState(QStringLiteral("closed"));
    clock.advance(48);
    host->setCurrentState(QStringLiteral("open"));
    EXPECT_FALSE(closing->isPlaying());
    EXPECT_EQ(events,
              (QStringList{"currentStateChange:closed", "stateChangeComplete:closed", "currentStateChange:open"}))
        << "the ended change completes before the next one";
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->alpha(), 0) << "the opening fade starts over";
    clock.advance(208);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(events.size(), 4);
}

// At 96 of 200 ms both effects are 0.48 of the way: 90 * 0.48 = 43.2 degrees, and 40 - 8 * 0.48 =
// 36.16 in height. Each child gets its own duration and easer before the two are grouped.
TEST_F(StateTransitionTest, ARotationTurnsAboutTheCentreAlongsideAResize)
{
    panel->setWidth(100);
    panel->setHeight(40);
    auto turn = rt::make<Rotate>(panel);
    turn->setAngleTo(90);
    turn->setAutoCenterTransform(true);
    auto shrink = rt::make<Resize>(panel);
    shrink->setHeightTo(32);
    for (const EffectPtr& effect : std::initializer_list<EffectPtr>{turn, shrink}) {
        effect->setDuration(200);
        effect->setEaser(rt::make<Linear>());
    }
    host->setTransitions({rt::make<Transition>(QStringLiteral("open"), QStringLiteral("other"),
                                               rt::make<Parallel>(std::vector<EffectPtr>{turn, shrink}))});
    host->setCurrentState(QStringLiteral("other"));
    clock.advance(96);
    EXPECT_NEAR(panel->rotation(), 43.2, 1e-9);
    EXPECT_NEAR(panel->height(), 36.16, 1e-9);
    // The pivot is the centre of the 100 by 40 panel as it was at the start. It stays at 20 while
    // the height shrinks, so the resize does not shift the point the panel turns about.
    EXPECT_EQ(panel->transformX(), 50);
    EXPECT_EQ(panel->transformY(), 20);
    clock.advance(112);
    EXPECT_EQ(panel->rotation(), 90);
    EXPECT_EQ(panel->height(), 32);
    EXPECT_EQ(events, (QStringList{"currentStateChange:other", "stateChangeComplete:other"}));

    // An end left unset is the rotation the target has at play.
    auto again = rt::make<Rotate>(panel);
    // The first turn left the panel at 90, which becomes the missing end: from 30 to 90, 0.48 of
    // the way is 58.8.
    again->setAngleFrom(30);
    again->setDuration(200);
    again->setEaser(rt::make<Linear>());
    again->play();
    clock.advance(96);
    EXPECT_NEAR(panel->rotation(), 30 + 60 * 0.48, 1e-9);
}

} // namespace
