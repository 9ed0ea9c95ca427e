// The media control skins: the scrub bar's parts placed for its values, the
// volume bar drawn to its level and set by a press, the play/pause toggle's
// mark by its state, each in its windowed and full-screen colours.

#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/MediaScrubBar.h"
#include "tk/controls/ToggleButton.h"
#include "tk/controls/VolumeBar.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/MediaScrubBarFullScreenSkin.h"
#include "tk/skins/PlayPauseButtonFullScreenSkin.h"
#include "tk/skins/VolumeBarFullScreenSkin.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

class MediaControlSkinsTest : public ::testing::Test {
protected:
    // Declared before the stage, so it is constructed first and destroyed after the stage is
    // released.
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();

    void SetUp() override { stage->setStageSize(360, 640); }

    // The skin class and the size are set before the control joins the stage, and a layout pass
    // follows, so a test can read the skin and its parts as soon as this returns. No position is
    // set, so the presses in the tests use the control's own coordinates.
    template <class Control>
    std::shared_ptr<Control> onStage(const rt::Class& skin, double width, double height)
    {
        auto control = rt::make<Control>();
        control->setStyle(QStringLiteral("skinClass"), skin.value());
        control->setWidth(width);
        control->setHeight(height);
        stage->addChild(control);
        validate();
        return control;
    }
    static void validate() { LayoutManager::getInstance().validateNow(); }
    // Works for a rectangle filled with a SolidColor; the result of the cast is used directly.
    static std::uint32_t fillOf(const Rect& rect)
    {
        return std::dynamic_pointer_cast<SolidColor>(rect.fill())->color();
    }
};

TEST_F(MediaControlSkinsTest, TheScrubBarsPartsFollowItsValuesInBothLooks)
{
    // Both looks go through the same checks. The cast to a MediaScrubBarSkin reference below
    // throws if a skin class is not derived from it, so the full-screen skin has to stay a
    // subclass.
    for (const rt::Class* cls : {&MediaScrubBarSkin::staticClass(), &MediaScrubBarFullScreenSkin::staticClass()}) {
        const auto bar = onStage<MediaScrubBar>(*cls, 212, 20);
        // Against a maximum of 100, the loaded end of 75 and the value of 50 stand for 0.75 and
        // 0.5 of the bar.
        bar->setMaximum(100);
        bar->setLoadedRangeEnd(75);
        bar->setValue(50);
        validate();
        const auto& skin = dynamic_cast<MediaScrubBarSkin&>(*bar->skin());
        EXPECT_EQ(bar->part(QStringLiteral("track")), skin.track());
        // The thumb's centre runs along the track: half of 212 - 12.
        EXPECT_DOUBLE_EQ(skin.thumb()->x(), 100);
        EXPECT_DOUBLE_EQ(skin.thumb()->y(), 4) << "centred on the bar";
        // The thumb's left edge at 100 plus half of its width of 12 gives 106.
        EXPECT_DOUBLE_EQ(skin.filled()->width(), 106) << "played up to the thumb's centre";
        // The loaded part is a share of the whole bar width, 0.75 * 212 = 159, and takes no
        // account of the thumb.
        EXPECT_DOUBLE_EQ(skin.loaded()->width(), 159);
        EXPECT_DOUBLE_EQ(skin.track()->y(), 8);
        bar->setValue(100);
        validate();
        // At the maximum the thumb's right edge meets the end of the bar: 212 - 12 = 200.
        EXPECT_DOUBLE_EQ(skin.thumb()->x(), 200);
        EXPECT_DOUBLE_EQ(skin.thumb()->y(), 4);
        const bool fullScreen = cls == &MediaScrubBarFullScreenSkin::staticClass();
        EXPECT_EQ(fillOf(*skin.filled()), fullScreen ? 0xFFFFFFu : MediaSkinColors::windowed().played)
            << cls->qualifiedName().toStdString();
        bar->setEnabled(false);
        validate();
        EXPECT_DOUBLE_EQ(skin.alpha(), 0.5);
        // Taken off so that the next look starts on an empty stage.
        stage->removeChild(bar);
    }
}

TEST_F(MediaControlSkinsTest, TheVolumeBarShowsItsLevelAndAPressSetsIt)
{
    const auto bar = onStage<VolumeBar>(VolumeBarFullScreenSkin::staticClass(), 52, 20);
    const auto& skin = dynamic_cast<VolumeBarSkin&>(*bar->skin());
    // The volume bar's skin has a loaded part too, but nothing is loaded here, so it stays hidden.
    EXPECT_FALSE(skin.loaded()->visible());
    // The thumb has 52 - 12 = 40 to move in, and the full level puts it at the far end.
    EXPECT_DOUBLE_EQ(skin.thumb()->x(), 40) << "full by default";
    bar->setValue(0.25);
    validate();
    // A quarter of the room is 0.25 * 40 = 10, and the filled part reaches the thumb's centre at
    // 10 + 6 = 16.
    EXPECT_DOUBLE_EQ(skin.thumb()->x(), 10);
    EXPECT_DOUBLE_EQ(skin.filled()->width(), 16);
    bar->setMuted(true);
    validate();
    EXPECT_DOUBLE_EQ(skin.thumb()->x(), 0) << "muted shows no level";
    bar->setMuted(false);

    // Counting starts after the level and the muting were set from code, so the count covers the
    // press alone.
    int changes = 0;
    bar->addEventListener(rt::Event::CHANGE, rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    // Three quarters along the thumb's room: 6 + 0.75 * 40.
    stage->mouseDown(36, 10);
    stage->mouseUp(36, 10);
    validate();
    EXPECT_DOUBLE_EQ(bar->value(), 0.75);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(skin.thumb()->x(), 30);
    bar->setEnabled(false);
    // On an enabled bar, x = 6 would mean level 0, since it is the thumb's centre at the left end.
    // An unchanged 0.75 therefore shows that the press had no effect.
    stage->mouseDown(6, 10);
    EXPECT_DOUBLE_EQ(bar->value(), 0.75) << "a disabled bar takes no press";
}

TEST_F(MediaControlSkinsTest, ThePlayPauseToggleShowsPauseWhileSelected)
{
    for (const rt::Class* cls : {&PlayPauseButtonSkin::staticClass(), &PlayPauseButtonFullScreenSkin::staticClass()}) {
        const auto toggle = onStage<ToggleButton>(*cls, 28, 20);
        const auto& skin = dynamic_cast<PlayPauseButtonSkin&>(*toggle->skin());
        // The path data before the first press serves as the reference for the play mark, so the
        // test does not depend on the shape itself.
        const QString play = skin.mark()->data();
        int changes = 0;
        toggle->addEventListener(rt::Event::CHANGE, rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
        stage->mouseDown(10, 10);
        stage->mouseUp(10, 10);
        validate();
        EXPECT_TRUE(toggle->selected());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(skin.currentState(), QStringLiteral("overAndSelected")) << "the pointer is still over it";
        const QString pause = skin.mark()->data();
        EXPECT_NE(pause, play);
        toggle->setSelected(false);
        validate();
        EXPECT_EQ(skin.mark()->data(), play);
        EXPECT_EQ(changes, 1) << "the program's change is announced by nobody";
        // The expected colour is read from the skin's own colour set, which lets one check serve
        // both looks. The last line of the test then pins the full-screen mark to white.
        EXPECT_EQ(std::dynamic_pointer_cast<SolidColor>(skin.mark()->fill())->color(), skin.colors().mark);
        // Removed so that the press in the next pass, at the same point, meets the new toggle
        // alone.
        stage->removeChild(toggle);
    }
    EXPECT_EQ(MediaSkinColors::fullScreen().mark, 0xFFFFFFu);
}

} // namespace
