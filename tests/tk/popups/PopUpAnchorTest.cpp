/*
 * Puts a pop-up anchor on a real stage and asks the shared pop-up manager whether its pop-up is
 * shown, which takes both a display request and an anchor on the stage. The fixture nests the
 * anchor in a host group at 10,20 and lays everything out once. The tests then change the anchor
 * or the host's state and query the manager. That manager is a singleton outliving the fixture, so
 * both tests end with their pop-ups hidden.
 */
#include "tk/popups/PopUpAnchor.h"

#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/popups/PopUpManager.h"
#include "tk/states/AddItems.h"
#include "tk/states/State.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

class PopUpAnchorTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    GroupPtr host = rt::make<Group>();
    PopUpAnchorPtr anchor = rt::make<PopUpAnchor>();
    GroupPtr popUp = rt::make<Group>();

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        host->setX(10);
        host->setY(20);
        anchor->setWidth(100);
        anchor->setHeight(30);
        // The width stays unset, so the 100 seen later can only come from matching the anchor.
        popUp->setHeight(80);
        anchor->setPopUp(popUp);
        host->addElement(anchor);
        stage->addChild(host);
        validate();
    }

    static void validate() { LayoutManager::getInstance().validateNow(); }
    bool shown() const { return PopUpManager::getInstance().isShown(popUp.get()); }
};

TEST_F(PopUpAnchorTest, ShowsWhileAskedAndOnStage)
{
    EXPECT_FALSE(shown());
    anchor->setPopUpWidthMatchesAnchorWidth(true);
    anchor->setDisplayPopUp(true);
    validate();
    ASSERT_TRUE(shown());
    EXPECT_DOUBLE_EQ(popUp->x(), 10);
    // Directly under the anchor: host y 20 plus anchor height 30.
    EXPECT_DOUBLE_EQ(popUp->y(), 50);
    EXPECT_DOUBLE_EQ(popUp->width(), 100);

    anchor->setPopUpPosition(QStringLiteral("above"));
    // Applied without a validation pass. The pop-up's bottom edge meets the anchor's top, giving
    // -60, so it is not pushed back inside the stage.
    EXPECT_DOUBLE_EQ(popUp->y(), 20 - 80);

    anchor->setDisplayPopUp(false);
    EXPECT_FALSE(shown());

    // Leaving the stage takes the pop-up away; coming back shows it again.
    anchor->setDisplayPopUp(true);
    host->removeElement(anchor);
    // The request to display stays set while the anchor is away, which is why adding it back is
    // enough.
    EXPECT_FALSE(shown());
    host->addElement(anchor);
    EXPECT_TRUE(shown());

    // A new pop-up replaces the shown one.
    auto other = rt::make<Group>();
    anchor->setPopUp(other);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(PopUpManager::getInstance().isShown(other.get()));
    anchor->setDisplayPopUp(false);
}

// A state that makes the anchor on entry and drops it on leaving: each
// entry shows a new pop-up, and leaving takes the old one away.
TEST_F(PopUpAnchorTest, StateMadeAnchorIsNewOnEachOpening)
{
    // Holds each pop-up beyond its anchor's life, so the manager can still be asked about it and
    // the second cannot reuse the first one's address.
    std::vector<GroupPtr> made;
    auto add = rt::make<AddItems>(
        [&made]() -> DisplayObjectPtr {
            auto a = rt::make<PopUpAnchor>();
            auto p = rt::make<Group>();
            made.push_back(p);
            a->setPopUp(p);
            a->setDisplayPopUp(true);
            return a;
        },
        OverrideTarget{}, AddItems::Position::First);
    // With this policy leaving the state discards the built anchor, so the next entry runs the
    // factory again and `made` grows to two.
    add->destructionPolicy = QStringLiteral("auto");
    auto open = rt::make<State>(QStringLiteral("open"), std::vector<IOverridePtr>{add});
    host->setStates({rt::make<State>(QStringLiteral("normal")), open});
    host->setCurrentState(QStringLiteral("normal"));

    host->setCurrentState(QStringLiteral("open"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(PopUpManager::getInstance().isShown(made[0].get()));
    host->setCurrentState(QStringLiteral("normal"));
    EXPECT_FALSE(PopUpManager::getInstance().isShown(made[0].get()));
    host->setCurrentState(QStringLiteral("open"));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0], made[1]);
    EXPECT_TRUE(PopUpManager::getInstance().isShown(made[1].get()));
    host->setCurrentState(QStringLiteral("normal"));
    EXPECT_FALSE(PopUpManager::getInstance().isShown(made[1].get()));
}

} // namespace
