// The flat video player skin: its sixteen states (the windowed rectangles,
// the full-screen values, the disabled alpha), the stretch button switching
// the scale mode, focused controls raised, the tint around the picture and
// the controls, and goldens of the windowed and the full-screen look.

#include "os/ui/skin/flat/VideoPlayerSkin.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/media/VideoDisplay.h"
#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/Button.h"
#include "tk/controls/MediaScrubBar.h"
#include "tk/controls/ToggleButton.h"
#include "tk/controls/VideoPlayer.h"
#include "tk/controls/VolumeBar.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/FullScreenButtonFullScreenSkin.h"
#include "tk/skins/MediaScrubBarFullScreenSkin.h"
#include "tk/skins/PlayPauseButtonFullScreenSkin.h"
#include "tk/skins/VolumeBarFullScreenSkin.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

using os::ui::skin::flat::VideoPlayerSkin;

namespace {

// Puts a video player wearing the flat skin on a 320 by 200 stage, moves the skin between states
// or sends events to its parts, and reads back the resulting values. SetUp leaves the player laid
// out, so a test can use skin() at once. After a change of state a test calls settle() before it
// reads values or paints. Clicks and focus events are checked straight after dispatch, without
// settling.
class VideoPlayerSkinTest : public uitest::UiTest {
protected:
    // Declared ahead of the stage and the player, so it is constructed before them and destroyed
    // after them.
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;
    tk::VideoPlayerPtr player;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        tk::Fonts::registerFonts();
        stage = std::make_unique<tk::Stage>(QSizeF(320, 200), 1);
        player = rt::make<tk::VideoPlayer>();
        // The skin class is set before the player joins the stage, so the one settle() at the end
        // of SetUp is enough for skin() to find the flat skin.
        player->setStyle(QStringLiteral("skinClass"), VideoPlayerSkin::staticClass().value());
        player->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        player->setWidth(320);
        player->setHeight(200);
        stage->root()->addChild(player);
        settle();
    }
    void TearDown() override
    {
        // The fixture lets go of the player first, then of the stage, and both go before the base
        // class tears down.
        player.reset();
        stage.reset();
        uitest::UiTest::TearDown();
    }
    // Layout comes first, so work that it leaves on the clock still runs within the same call.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // The cast is to a reference: a player wearing another skin class throws std::bad_cast instead
    // of yielding null. The player must already have a skin.
    VideoPlayerSkin& skin() const { return dynamic_cast<VideoPlayerSkin&>(*player->skin()); }
};

TEST_F(VideoPlayerSkinTest, SixteenStatesSplitIntoWindowedAndFullScreenLooks)
{
    EXPECT_EQ(player->partAs<os::ui::media::VideoDisplay>(QStringLiteral("videoDisplay")), skin().videoDisplay());
    EXPECT_EQ(player->partAs<tk::HGroup>(QStringLiteral("playerControls")), skin().playerControls());
    // Eight playback names, each with and without the suffix, make the sixteen states, for example
    // "paused" and "pausedAndFullScreen".
    for (const char* playback :
         {"uninitialized", "loading", "ready", "playing", "paused", "buffering", "playbackError", "disabled"}) {
        // Windowed comes before full screen, so every windowed state but the first is entered from
        // a full-screen one. This checks that the windowed values are restored, not just that they
        // were there at the start.
        for (const bool full : {false, true}) {
            const QString state = QString::fromLatin1(playback) + (full ? QStringLiteral("AndFullScreen") : QString());
            SCOPED_TRACE(state.toStdString());
            skin().setCurrentState(state);
            settle();
            ASSERT_EQ(skin().currentState(), state);
            EXPECT_EQ(skin().hasState(state), true);
            // The frame is expected to leave its parent in full screen, which is more than being
            // invisible.
            EXPECT_EQ(skin().playerFrame()->parent() != nullptr, !full) << "windowed rectangles";
            EXPECT_EQ(skin().stripFrame()->parent() != nullptr, !full);
            // Windowed, the picture stops 25 above the bottom and 1 from the left. In full screen
            // it reaches both edges, and the controls sit 150 above the bottom instead.
            EXPECT_EQ(skin().videoDisplay()->bottom().toNumber(), full ? 0 : 25);
            EXPECT_EQ(skin().videoDisplay()->left().toNumber(), full ? 0 : 1);
            EXPECT_EQ(skin().controlsContainer()->bottom().toNumber(), full ? 150 : 0);
            // Infinity means no upper limit, so leaving full screen has to lift the 755 cap again.
            EXPECT_EQ(skin().playerControls()->maxWidth(), full ? 755 : std::numeric_limits<double>::infinity());
            EXPECT_EQ(skin().gradientStops()[0]->color(), full ? 0x585858u : 0xFFFFFFu);
            EXPECT_DOUBLE_EQ(skin().gradientStops()[3]->alpha(), full ? 0.09 : 0);
            EXPECT_EQ(skin().borderStroke()->color(), full ? 0x222222u : 0xCCCCCCu);
            // In windowed states the style resolves to no colour at all, so the white of full
            // screen must be cleared on the way back, not replaced by another colour.
            for (const auto& label : {skin().currentTimeDisplay(), skin().timeDivider(), skin().durationDisplay()})
                EXPECT_EQ(tk::StyleManager::getColorName(label->getStyle(QStringLiteral("color"))),
                          full ? 0xFFFFFFu : tk::StyleManager::NOT_A_COLOR);
            // QByteArray makes this a comparison of text; two plain char pointers would be
            // compared by address. Both disabled states expect 0.5.
            EXPECT_DOUBLE_EQ(skin().alpha(), QByteArray(playback) == "disabled" ? 0.5 : 1);
            // The media controls wear the toolkit's skins, in full screen their variants.
            const struct {
                tk::SkinnableComponent* control;
                const rt::Class* windowed;
                const rt::Class* fullScreen;
            } controls[] = {
                {skin().playPauseButton().get(), &tk::PlayPauseButtonSkin::staticClass(),
                 &tk::PlayPauseButtonFullScreenSkin::staticClass()},
                {skin().scrubBar().get(), &tk::MediaScrubBarSkin::staticClass(),
                 &tk::MediaScrubBarFullScreenSkin::staticClass()},
                {skin().volumeBar().get(), &tk::VolumeBarSkin::staticClass(),
                 &tk::VolumeBarFullScreenSkin::staticClass()},
                {skin().stretchButton().get(), &tk::FullScreenButtonSkin::staticClass(),
                 &tk::FullScreenButtonFullScreenSkin::staticClass()},
            };
            for (const auto& c : controls) {
                ASSERT_TRUE(c.control->skin());
                // Class names are compared exactly, so a skin merely derived from the expected one
                // does not pass.
                EXPECT_EQ(c.control->skin()->qualifiedClassName(), (full ? c.fullScreen : c.windowed)->qualifiedName());
            }
        }
    }
}

TEST_F(VideoPlayerSkinTest, TheStretchButtonSwitchesTheScaleMode)
{
    const struct {
        const char* from;
        // This is no plain toggle: only "stretch" leads to "letterbox", and every other mode
        // listed leads to "stretch". A player that began in "zoom" therefore does not get back to
        // it by clicking.
        const char* to;
    } cases[] = {{"letterbox", "stretch"}, {"stretch", "letterbox"}, {"zoom", "stretch"}, {"none", "stretch"}};
    for (const auto& c : cases) {
        player->setScaleMode(QString::fromLatin1(c.from));
        skin().stretchButton()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
        EXPECT_EQ(player->scaleMode(), QString::fromLatin1(c.to)) << c.from;
    }
}

TEST_F(VideoPlayerSkinTest, AFocusedControlIsRaisedUntilItLosesFocus)
{
    // The list names the base pointer type because the three controls have different types of
    // their own.
    for (const tk::UIComponentPtr& control : std::initializer_list<tk::UIComponentPtr>{
             skin().playPauseButton(), skin().volumeBar(), skin().stretchButton()}) {
        control->dispatchEvent(rt::makeEvent<tk::FocusEvent>(tk::FocusEvent::FOCUS_IN));
        EXPECT_EQ(control->depth(), 1) << control->id().toStdString();
        control->dispatchEvent(rt::makeEvent<tk::FocusEvent>(tk::FocusEvent::FOCUS_OUT));
        EXPECT_EQ(control->depth(), 0) << control->id().toStdString();
    }
}

TEST_F(VideoPlayerSkinTest, TintedAroundThePictureAndTheControlsAndNotInFullScreen)
{
    player->setStyle(QStringLiteral("chromeColor"), rt::Value(0xDDDDDD));
    skin().setCurrentState(QStringLiteral("paused"));
    settle();
    // An assertion, because the next line dereferences the transform.
    ASSERT_TRUE(skin().colorTransform());
    EXPECT_EQ(skin().colorTransform()->redOffset, 17);
    // These parts carry the opposite offset, which cancels the skin's: a red of 100 goes to 83 by
    // the part's -17 and back to 100 by the skin's +17.
    for (const tk::UIComponentPtr& part : std::initializer_list<tk::UIComponentPtr>{
             skin().videoDisplay(), skin().playPauseButton(), skin().scrubBar(), skin().currentTimeDisplay(),
             skin().timeDivider(), skin().durationDisplay(), skin().volumeBar()}) {
        ASSERT_TRUE(part->colorTransform()) << part->id().toStdString();
        EXPECT_EQ(part->colorTransform()->redOffset, -17) << part->id().toStdString();
    }
    EXPECT_FALSE(skin().stretchButton()->colorTransform()) << "tinted with the skin";

    // The chromeColor style is still set here, so it is the change of state alone that must remove
    // the transform.
    skin().setCurrentState(QStringLiteral("pausedAndFullScreen"));
    settle();
    EXPECT_FALSE(skin().colorTransform()) << "full screen draws in the neutral grey";
}

TEST_F(VideoPlayerSkinTest, WindowedAndFullScreenLooks)
{
    skin().setCurrentState(QStringLiteral("paused"));
    settle();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage->renderToImage(),
                                    QStringLiteral("flat_video_player_windowed"));
    // The same player is switched over, so anything left behind by the windowed look would show in
    // the second picture.
    skin().setCurrentState(QStringLiteral("pausedAndFullScreen"));
    settle();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage->renderToImage(),
                                    QStringLiteral("flat_video_player_full_screen"));
}

} // namespace
