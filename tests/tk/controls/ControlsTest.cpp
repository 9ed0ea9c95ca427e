/*
 * Checks buttons, a panel and an image through the state names their skins report while pointer
 * input, styles and properties change. The tests share a fixture with a simulated clock, a stage
 * and a log of event names whose order matters. Skin states and measured sizes are read after a
 * layout pass, so the small state helpers validate first and then look. A button subclass writes
 * its release hook into the same log as the click listener, which makes the order of the two
 * visible.
 */
#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Panel.h"
#include "tk/controls/Button.h"
#include "tk/controls/Image.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TouchInteractionEvent.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/skins/ButtonSkin.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The log is borrowed: a test sets it before the first release, and the list must outlive the
// button.
class ProbeButton : public Button {
    RT_OBJECT
public:
    QStringList* log = nullptr;

protected:
    // Does not call the base version; it just records when the hook runs, so it can be placed
    // against the click event.
    void buttonReleased() override { log->append(QStringLiteral("released")); }
};

} // namespace

RT_DEFINE_CLASS(ProbeButton, "tk.test::ControlsProbeButton", b)
{
    b.base<Button>();
}

namespace {

// Runs the pending layout at once. Without it a skin could still report the state from before the
// last input.
void validate()
{
    LayoutManager::getInstance().validateNow();
}

class ControlsTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    QStringList log;

    void SetUp() override { stage->setStageSize(360, 640); }
};

// The button covers x 10..110 and y 10..50, so (50, 30) and (60, 30) are on it and (200, 300) is
// well away. The checks depend on each other: every step starts from the pointer and press state
// the last one left.
TEST_F(ControlsTest, ButtonStatesFollowThePointer)
{
    auto button = rt::make<ProbeButton>();
    button->log = &log;
    button->setLabel(QStringLiteral("确定"));
    button->move(10, 10);
    button->setWidth(100);
    button->setHeight(40);
    stage->addChild(button);
    button->addEventListener(MouseEvent::CLICK,
                             rt::Listener::function([this](const rt::EventPtr&) { log.append("click"); }));
    // Validates on each call, so a check can directly follow the input that causes the change.
    const auto state = [&] {
        validate();
        return button->skin()->currentState();
    };
    EXPECT_EQ(state(), QStringLiteral("up"));
    auto skin = std::dynamic_pointer_cast<ButtonSkin>(button->skin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->labelDisplay()->text(), QStringLiteral("确定"));

    stage->mouseMove(50, 30, false);
    EXPECT_EQ(state(), QStringLiteral("over"));
    stage->mouseDown(50, 30);
    EXPECT_EQ(state(), QStringLiteral("down"));
    // The last argument says the mouse button is still held during the move, so the press stays
    // alive and moving back shows "down" again.
    stage->mouseMove(200, 300, true);
    EXPECT_EQ(state(), QStringLiteral("over")) << "pressed, the pointer away";
    stage->mouseMove(60, 30, true);
    EXPECT_EQ(state(), QStringLiteral("down"));
    stage->mouseUp(60, 30);
    EXPECT_EQ(log, (QStringList{"released", "click"})) << "the release is handled before the click";
    EXPECT_EQ(state(), QStringLiteral("over"));

    log.clear();
    // The press begins on the button but ends outside it, so neither the release hook nor the
    // click runs, and the state falls to "up" because the pointer has left.
    stage->mouseDown(60, 30);
    stage->mouseUp(200, 300);
    EXPECT_TRUE(log.isEmpty()) << "a release away from the button releases nothing";
    EXPECT_EQ(state(), QStringLiteral("up"));

    // A scroll that takes the press over.
    stage->mouseDown(60, 30);
    // Sent to the button by hand in place of a real scroller. It cancels the press, so the state
    // is "up" with the pointer still over the button, and the later mouse-up skips the release
    // hook.
    button->dispatchEvent(rt::makeEvent<TouchInteractionEvent>(TouchInteractionEvent::TOUCH_INTERACTION_START));
    EXPECT_EQ(state(), QStringLiteral("up"));
    stage->mouseUp(60, 30);
    EXPECT_EQ(log, QStringList{"click"}) << "no release; the click is the scroller's to stop";

    log.clear();
    button->setEnabled(false);
    EXPECT_EQ(state(), QStringLiteral("disabled"));
    stage->mouseDown(60, 30);
    stage->mouseUp(60, 30);
    EXPECT_TRUE(log.isEmpty()) << "a disabled button neither releases nor clicks";
}

TEST_F(ControlsTest, ButtonCaptionAndIcon)
{
    auto button = rt::make<Button>();
    int contentChanges = 0;
    button->addEventListener(Button::CONTENT_CHANGE,
                             rt::Listener::function([&](const rt::EventPtr&) { ++contentChanges; }));
    button->setLabel(QStringLiteral("OK"));
    // Writing the same caption again must not count as a change, hence one event for two calls.
    button->setLabel(QStringLiteral("OK"));
    EXPECT_EQ(contentChanges, 1);
    stage->addChild(button);
    validate();
    auto skin = std::dynamic_pointer_cast<ButtonSkin>(button->skin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->labelDisplay()->text(), QStringLiteral("OK"));
    EXPECT_FALSE(skin->iconElement());
    // The width without an icon, taken as the base for the check on the icon's share.
    const double captionOnly = button->measuredWidth();

    // A component as the icon is shown as it is, placed by "iconPlacement" and "gap".
    auto icon = rt::make<UIComponent>();
    icon->setWidth(20);
    icon->setHeight(20);
    button->setStyle("icon", icon);
    button->setStyle("gap", 4);
    validate();
    EXPECT_EQ(skin->iconElement(), icon);
    // 24 is the icon's width of 20 plus the gap of 4; no further room is added.
    EXPECT_EQ(button->measuredWidth(), captionOnly + 24);
    EXPECT_LT(icon->x(), skin->labelDisplay()->x());
    button->setStyle("iconPlacement", QStringLiteral("right"));
    validate();
    EXPECT_GT(icon->x(), skin->labelDisplay()->x());
}

TEST_F(ControlsTest, AButtonsBackgroundColourIsItsRestingShade)
{
    auto button = rt::make<Button>();
    button->setLabel(QStringLiteral("注册"));
    button->setWidth(100);
    button->setHeight(40);
    stage->addChild(button);
    validate();
    // Despite its name this samples (4, 20): near the left edge at half the height, clear of the
    // caption, so the pixel shows the background.
    const auto centre = [&] {
        validate();
        return tkrender::pixel(tkrender::paintToImage(*button, QSizeF(100, 40)), 4, 20);
    };
    const QColor standard = centre();
    // The colour may come as text or as a number; getColorName() brings both to the same form for
    // the comparison. The second value, 0x727272, stays set for the press check after the loop.
    for (const rt::Value& colour : {rt::Value(QStringLiteral("0x3399fe")), rt::Value(0x727272)}) {
        button->setStyle(QStringLiteral("backgroundColor"), colour);
        EXPECT_TRUE(tkrender::near(centre(), QColor::fromRgb(tk::StyleManager::getColorName(colour))))
            << colour.toString().toStdString();
    }
    stage->mouseDown(50, 20);
    EXPECT_FALSE(tkrender::near(centre(), QColor(0x72, 0x72, 0x72))) << "a press still shows";
    stage->mouseUp(50, 20);
    // After the release the pointer would still be over the button; it is moved off so that the
    // last sample is of the resting state, like the first one.
    stage->mouseMove(200, 300, false);
    button->clearStyle(QStringLiteral("backgroundColor"));
    EXPECT_TRUE(tkrender::near(centre(), standard));
}

TEST_F(ControlsTest, PanelShowsTitleAndControlBarStates)
{
    auto panel = rt::make<Panel>();
    int titleChanges = 0;
    // Counts every propertyChange of the panel. The count of 1 after layout shows that sizing it
    // and adding content raise none beyond the title's.
    panel->addEventListener("propertyChange", rt::Listener::function([&](const rt::EventPtr&) { ++titleChanges; }));
    panel->setTitle(QStringLiteral("设置"));
    panel->setWidth(200);
    panel->setHeight(150);
    auto content = rt::make<UIComponent>();
    panel->addElement(content);
    stage->addChild(panel);
    validate();
    EXPECT_EQ(titleChanges, 1);
    EXPECT_EQ(panel->partAs<Label>(QStringLiteral("titleDisplay"))->text(), QStringLiteral("设置"));
    EXPECT_EQ(panel->skin()->currentState(), QStringLiteral("normal"));
    // addElement() on the panel puts the child into the inner content group, not directly under
    // the panel.
    EXPECT_EQ(content->parent(), panel->contentGroup().get());

    auto ok = rt::make<Button>();
    panel->setControlBarContent({ok});
    validate();
    // The state name is built from two parts: "normal" or "disabled", followed by "WithControlBar"
    // while a bar is shown.
    EXPECT_EQ(panel->skin()->currentState(), QStringLiteral("normalWithControlBar"));
    EXPECT_EQ(ok->parent(), panel->partAs<Group>(QStringLiteral("controlBarGroup")).get());
    EXPECT_LT(panel->contentGroup()->height(), 150 - 32);
    panel->setEnabled(false);
    validate();
    EXPECT_EQ(panel->skin()->currentState(), QStringLiteral("disabledWithControlBar"));
    // Hiding the bar drops the suffix though its button is still set as content.
    panel->setControlBarVisible(false);
    validate();
    EXPECT_EQ(panel->skin()->currentState(), QStringLiteral("disabled"));
}

TEST_F(ControlsTest, ImageStatesFollowTheSource)
{
    // Removes the folder and the picture when the test ends, so it must stay in scope as long as
    // the file is read.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.png"));
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));

    auto image = rt::make<Image>();
    // Both outcomes go into one log, whose final order tells which source succeeded and which
    // failed.
    for (const char* type : {"complete", "ioError"})
        image->addEventListener(QString::fromLatin1(type),
                                rt::Listener::function([this](const rt::EventPtr& e) { log.append(e->type()); }));
    stage->addChild(image);
    const auto state = [&] {
        validate();
        return image->skin()->currentState();
    };
    EXPECT_EQ(state(), QStringLiteral("uninitialized"));

    image->setSource(file);
    image->setFillMode(QStringLiteral("clip"));
    // A local file is ready after one layout pass, with no event loop or clock step in between.
    EXPECT_EQ(state(), QStringLiteral("ready"));
    EXPECT_EQ(image->bitmapData().size(), QSize(30, 20));
    // The measured width is the picture's own, 30 pixels for the 30 x 20 image saved above.
    EXPECT_EQ(image->measuredWidth(), 30);
    EXPECT_EQ(image->partAs<BitmapImage>(QStringLiteral("imageDisplay"))->fillMode(), QStringLiteral("clip"));

    image->setSource(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(state(), QStringLiteral("invalid"));
    // A failed source also drops the previous picture instead of leaving it on show.
    EXPECT_TRUE(image->bitmapData().isNull());

    // The .invalid domain is reserved and belongs to no real host, and the test does not wait for
    // an answer, so the state stays at "loading".
    image->setSource(QStringLiteral("https://example.invalid/p.png"));
    EXPECT_EQ(state(), QStringLiteral("loading"));
    // A picture handed over directly replaces the pending load and raises "complete" like a loaded
    // one, which is the third entry of the log.
    image->setImage(picture);
    EXPECT_EQ(state(), QStringLiteral("ready"));
    EXPECT_EQ(log, (QStringList{"complete", "ioError", "complete"}));

    image->setEnabled(false);
    EXPECT_EQ(state(), QStringLiteral("disabled"));
}

} // namespace
