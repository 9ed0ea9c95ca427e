// The drop-down controller: presses on the open button toggle it, a press
// elsewhere or a resize closes it.

#include "tk/controls/DropDownController.h"

#include "tk/QStringPrinter.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The button fills y 0..30 and the drop-down y 40..140, both 100 wide, so (50, 15), (50, 80) and
// (250, 250) hit the button, the drop-down and neither.
TEST(DropDownControllerTest, PressesOpenAndCloseIt)
{
    auto stage = rt::make<StageRoot>();
    stage->setStageSize(300, 300);
    auto button = rt::make<Button>();
    button->setWidth(100);
    button->setHeight(30);
    auto dropDown = rt::make<Group>();
    dropDown->setY(40);
    dropDown->setWidth(100);
    dropDown->setHeight(100);
    stage->addChild(button);
    stage->addChild(dropDown);
    LayoutManager::getInstance().validateNow();
    auto controller = rt::make<DropDownController>();
    // The controller is given raw pointers; the shared pointers above are declared earlier and so
    // outlive it.
    controller->setOpenButton(button.get());
    controller->setDropDown(dropDown.get());
    QStringList log;
    for (const QString& type : {DropDownController::OPEN, DropDownController::CLOSE})
        controller->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) { log << e->type(); }));
    const auto press = [&](double x, double y) {
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    };
    press(50, 15);
    EXPECT_TRUE(controller->isOpen());
    press(50, 80);
    EXPECT_TRUE(controller->isOpen()) << "a press inside the drop-down keeps it";
    press(50, 15);
    EXPECT_FALSE(controller->isOpen()) << "the button closes it again";
    press(50, 15);
    press(250, 250);
    EXPECT_FALSE(controller->isOpen()) << "a press on the bare stage closes it";
    controller->openDropDown();
    // 300 to 320 and later back to 300: both calls really change the size, so the second shows
    // that the switch, not an unchanged stage, keeps it open.
    stage->setStageSize(320, 300);
    EXPECT_FALSE(controller->isOpen()) << "a resize closes it";
    controller->setCloseOnResize(false);
    controller->openDropDown();
    stage->setStageSize(300, 300);
    EXPECT_TRUE(controller->isOpen());
    // Seven entries for four openings and three closings. The press inside the drop-down adds
    // none, and openDropDown() from code is announced like a press.
    EXPECT_EQ(log, (QStringList{"open", "close", "open", "close", "open", "close", "open"}));
}

} // namespace
