/*
 * Drives a VideoPlayer between a test skin and a scripted media engine. Engine reports travel up
 * to the player, which shows them as skin states, a toggle position and a duration text; clicks
 * enter at the stage root, reach the skin's buttons and come out as engine calls or a full screen
 * switch. SetUp() has to put the player on the stage and validate it before the skin and engine
 * accessors may be used, since both go through the skin that this creates.
 */
#include "tk/controls/VideoPlayer.h"

#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/Button.h"
#include "tk/controls/ToggleButton.h"
#include "tk/controls/VolumeBar.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/media/ScriptedMediaEngine.h"
#include "tk/media/VideoDisplay.h"
#include "tk/skins/Skin.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A skin with the player's parts and every state it can ask for.
class PlayerTestSkin : public Skin {
    RT_OBJECT
public:
    PlayerTestSkin()
    {
        // Holds each of the eight names twice, plain and with the full screen suffix, such as
        // "ready" and "readyAndFullScreen".
        std::vector<StatePtr> states;
        for (const char* name :
             {"uninitialized", "loading", "ready", "playing", "paused", "buffering", "playbackError", "disabled"}) {
            states.push_back(rt::make<State>(QString::fromLatin1(name)));
            states.push_back(rt::make<State>(QString::fromLatin1(name) + QStringLiteral("AndFullScreen")));
        }
        setStates(states);
    }

    // The parts are made together with the skin object, so these pointers are set before
    // createChildren() adds and registers them.
    std::shared_ptr<VideoDisplay> display = rt::make<VideoDisplay>();
    std::shared_ptr<ToggleButton> playPause = rt::make<ToggleButton>();
    std::shared_ptr<Button> fullScreen = rt::make<Button>();
    std::shared_ptr<Label> duration = rt::make<Label>();
    std::shared_ptr<VolumeBar> volume = rt::make<VolumeBar>();

protected:
    void createChildren() override
    {
        Skin::createChildren();
        // Keeps playback from starting by itself, so that a "play" in the engine's call list can
        // be traced to a click.
        display->setAutoPlay(false);
        for (const auto& part : std::vector<UIComponentPtr>{display, playPause, fullScreen, duration, volume})
            addElement(part);
        // The two buttons share a row from y 200 to 240, one at x 0 to 50 and the other at 100 to
        // 150. The tests click at (10, 210) and (110, 210), so moving a button means changing
        // those points too.
        playPause->setY(200);
        playPause->setWidth(50);
        playPause->setHeight(40);
        fullScreen->setX(100);
        fullScreen->setY(200);
        fullScreen->setWidth(50);
        fullScreen->setHeight(40);
        // The parts carry no ids here and are registered by name instead.
        registerPart(QStringLiteral("videoDisplay"), display);
        registerPart(QStringLiteral("playPauseButton"), playPause);
        registerPart(QStringLiteral("fullScreenButton"), fullScreen);
        registerPart(QStringLiteral("durationDisplay"), duration);
        registerPart(QStringLiteral("volumeBar"), volume);
    }
};

RT_DEFINE_CLASS(PlayerTestSkin, "tk.test::PlayerTestSkin", b)
{
    b.base<Skin>();
}

class VideoPlayerTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    VideoPlayerPtr player = rt::make<VideoPlayer>();

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        player->setStyle(QStringLiteral("skinClass"), PlayerTestSkin::staticClass().value());
        player->setWidth(360);
        player->setHeight(240);
        player->setSource(rt::Value("http://tv.example/news.mp4"));
        stage->addChild(player);
        validate();
    }

    static void validate() { LayoutManager::getInstance().validateNow(); }
    // The cast is unchecked and relies on SetUp() having chosen PlayerTestSkin as the skin class.
    PlayerTestSkin& skin() const { return *std::static_pointer_cast<PlayerTestSkin>(player->skin()); }
    // Reaches the engine through the skin's video display. The result of the cast is dereferenced
    // directly, so the engine in use must be a scripted one.
    ScriptedMediaEngine& engine() const
    {
        return *dynamic_cast<ScriptedMediaEngine*>(skin().display->videoPlayer()->engine().get());
    }
    QString skinState() const { return player->skin()->currentState(); }
    void click(double x, double y)
    {
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
        validate();
    }
};

TEST_F(VideoPlayerTest, SkinStateFollowsPlaybackEnabledAndFullScreen)
{
    EXPECT_EQ(engine().calls().first(), QStringLiteral("load http://tv.example/news.mp4 video"));
    // The rows run in order on one player, each starting from what the row before left. Being
    // disabled outranks the playback state, so "paused" gives "disabled", yet the full screen
    // suffix is still added to it.
    const struct {
        const char* playback;
        bool enabled;
        bool fullScreen;
        const char* state;
    } cases[] = {
        {"ready", true, false, "ready"},
        {"playing", true, false, "playing"},
        {"buffering", true, true, "bufferingAndFullScreen"},
        {"paused", false, false, "disabled"},
        {"paused", false, true, "disabledAndFullScreen"},
        {"playbackError", true, true, "playbackErrorAndFullScreen"},
        {"loading", true, false, "loading"},
    };
    for (const auto& c : cases) {
        engine().reportState(QString::fromLatin1(c.playback));
        player->setEnabled(c.enabled);
        player->setFullScreen(c.fullScreen);
        validate();
        EXPECT_EQ(skinState(), QString::fromLatin1(c.state)) << c.playback << c.enabled << c.fullScreen;
    }
}

TEST_F(VideoPlayerTest, ButtonsPlayPauseAndSwitchFullScreen)
{
    engine().reportState(QStringLiteral("ready"));
    engine().reportDuration(75);
    validate();
    EXPECT_EQ(skin().duration->text(), QStringLiteral("1:15"));
    // Drops the load recorded during SetUp(), so that the list after the click can be compared as
    // a whole.
    engine().clearCalls();
    click(10, 210);
    EXPECT_EQ(engine().calls(), QStringList{QStringLiteral("play")});
    // The click only asked the engine to play. The engine's report is what says that it does, and
    // the toggle is checked after that.
    engine().reportState(QStringLiteral("playing"));
    EXPECT_TRUE(skin().playPause->selected()) << "the toggle stays down while the video plays";
    click(10, 210);
    EXPECT_EQ(engine().calls().last(), QStringLiteral("pause"));
    engine().reportState(QStringLiteral("paused"));
    EXPECT_FALSE(skin().playPause->selected());
    // Whoever starts the video, the toggle shows it.
    engine().reportState(QStringLiteral("playing"));
    EXPECT_TRUE(skin().playPause->selected());
    engine().reportState(QStringLiteral("playbackError"));
    EXPECT_FALSE(skin().playPause->selected());

    click(110, 210);
    EXPECT_TRUE(player->fullScreen());
    click(110, 210);
    EXPECT_FALSE(player->fullScreen());

    // The volume bar and the player share one volume.
    player->setVolume(0.25);
    EXPECT_DOUBLE_EQ(skin().volume->value(), 0.25);
    skin().volume->changeByUser(0.75);
    EXPECT_DOUBLE_EQ(player->volume(), 0.75);
}

} // namespace
