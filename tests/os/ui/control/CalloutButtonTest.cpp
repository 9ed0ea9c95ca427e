// The callout button: the callout made, opened, closed and destroyed by
// policy, its values carried from one callout to the next, and its look.

#include "os/ui/control/CalloutButton.h"

#include "os/ui/UiTestSupport.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/DropDownController.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/popups/Callout.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using os::ui::control::CalloutButton;

// The button sits near the top left of a 240 by 200 stage. The log gathers the types of its three
// events in the order they are raised, so a test compares whole sequences, not just the presence
// of one event.
struct CalloutButtonTest : uitest::UiTest {
    rt::TestClock clock;
    tk::Stage stage{QSizeF(240, 200), 1};
    std::shared_ptr<CalloutButton> button = rt::make<CalloutButton>();
    QStringList log;

    // The listeners go on before the button joins the stage, so an event raised while it is being
    // added would land in the log too.
    void SetUp() override
    {
        UiTest::SetUp();
        button->setLabel(QStringLiteral("更多"));
        button->setX(10);
        button->setY(10);
        for (const QString& type : {CalloutButton::OPEN, CalloutButton::CLOSE, CalloutButton::CALLOUT_CHANGED})
            button->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) { log << e->type(); }));
        stage.root()->addChild(button);
        settle();
    }
    // Layout comes first, so the work run from the loop afterwards meets components with real
    // sizes and positions.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    void press(double x, double y)
    {
        stage.root()->mouseDown(x, y);
        stage.root()->mouseUp(x, y);
        settle();
    }
    // The button is a direct child of the root, so its own x and y serve as the stage coordinates
    // of the press.
    void pressButton() { press(button->x() + button->width() / 2, button->y() + button->height() / 2); }
    static std::shared_ptr<tk::Label> line(const char* text)
    {
        auto label = rt::make<tk::Label>();
        label->setText(QString::fromUtf8(text));
        return label;
    }
};

TEST_F(CalloutButtonTest, ContentGivenBeforeTheFirstPressShowsInEveryCallout)
{
    const auto share = line("分享");
    // No callout exists yet, so these two values can only be stored, to be handed over when the
    // first press makes one.
    button->setCalloutContent({share});
    button->setHorizontalPosition(QStringLiteral("start"));
    EXPECT_TRUE(button->calloutProperties().isObject()) << "held in a record";
    pressButton();
    const auto first = button->callout();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isOpen());
    EXPECT_EQ(first->id(), QStringLiteral("callout"));
    EXPECT_EQ(share->parent() != nullptr, true);
    // With a callout in place, the same getter answers a number instead of a record: one bit for
    // each property set by hand, here the content and the horizontal position.
    EXPECT_EQ(button->calloutProperties().toNumber(),
              CalloutButton::CALLOUT_CONTENT_PROPERTY_FLAG | CalloutButton::HORIZONTAL_POSITION_PROPERTY_FLAG);
    EXPECT_EQ(first->x(), button->x()) << "placed at the button's start";
    EXPECT_EQ(log, (QStringList{"calloutChanged", "open"}));

    // The second press toggles the callout shut. Its removal is told before the closing, so
    // "calloutChanged" comes ahead of "close".
    pressButton();
    EXPECT_FALSE(button->isDropDownOpen());
    EXPECT_FALSE(button->callout()) << "\"auto\": destroyed when closed";
    EXPECT_EQ(log, (QStringList{"calloutChanged", "open", "calloutChanged", "close"}));
    EXPECT_EQ(button->calloutContent(), CalloutButton::Elements{share}) << "carried back";

    pressButton();
    ASSERT_TRUE(button->callout());
    EXPECT_NE(button->callout(), first);
    EXPECT_EQ(button->callout()->content(), CalloutButton::Elements{share}) << "the same elements, in the new one";
    EXPECT_EQ(button->callout()->horizontalPosition(), QStringLiteral("start"));
}

TEST_F(CalloutButtonTest, WithoutAutoCloseOnlyCloseDropDownClosesTheCallout)
{
    button->setAutoClose(false);
    pressButton();
    // The point lies far from the button, so the press counts as one outside and closes the
    // controller.
    press(200, 190);
    EXPECT_FALSE(button->isDropDownOpen()) << "the controller closed";
    ASSERT_TRUE(button->callout());
    EXPECT_TRUE(button->callout()->isOpen()) << "the callout did not";
    button->closeDropDown();
    EXPECT_FALSE(button->callout()) << "closed, and destroyed by \"auto\"";
    EXPECT_EQ(log.last(), QStringLiteral("close"));
}

TEST_F(CalloutButtonTest, LeavingTheStageHidesAndClosesTheCallout)
{
    // Under "never" the callout outlives its closing, which lets the test look at the same object
    // afterwards.
    button->setCalloutDestructionPolicy(QStringLiteral("never"));
    pressButton();
    const auto callout = button->callout();
    ASSERT_TRUE(callout && callout->isOpen());
    // Drops the "calloutChanged" and "open" of the first press, leaving only what the removal
    // raises.
    log.clear();
    stage.root()->removeChild(button);
    settle();
    EXPECT_FALSE(callout->visible());
    EXPECT_FALSE(callout->isOpen());
    EXPECT_FALSE(button->isDropDownOpen());
    EXPECT_EQ(log, QStringList{"close"});
    EXPECT_EQ(button->callout(), callout) << "kept under another policy";

    // The callout is already closed, so dropping it adds one "calloutChanged" and no second
    // "close".
    button->setCalloutDestructionPolicy(QStringLiteral("auto"));
    EXPECT_FALSE(button->callout()) << "a kept callout goes at once";
    EXPECT_EQ(log, (QStringList{"close", "calloutChanged"}));
}

TEST_F(CalloutButtonTest, PolicyChangesWithoutACalloutDoNothing)
{
    button->setCalloutDestructionPolicy(QStringLiteral("never"));
    button->setCalloutDestructionPolicy(QStringLiteral("auto"));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CalloutButtonTest, NullContentClearsItsBitAndANullLayoutKeepsPassing)
{
    button->setCalloutContent({line("收藏")});
    pressButton();
    // Both values are written while a callout is there. Empty content takes its bit away, while a
    // null layout sets one, so the number is left with the layout flag alone.
    button->setCalloutContent({});
    button->setCalloutLayout(nullptr);
    EXPECT_EQ(button->calloutProperties().toNumber(), CalloutButton::CALLOUT_LAYOUT_PROPERTY_FLAG);
    // This press closes the callout, and the flagged values go back into a record. A missing key
    // means nothing to pass on; a key holding null is still passed.
    pressButton();
    const rt::Value record = button->calloutProperties();
    EXPECT_FALSE(record.has(QStringLiteral("calloutContent"))) << "no content to carry";
    EXPECT_TRUE(record.has(QStringLiteral("calloutLayout")));
    EXPECT_TRUE(record.get(QStringLiteral("calloutLayout")).isNull()) << "null goes on as the layout";
}

TEST_F(CalloutButtonTest, Looks)
{
    // Stops here when the font is missing, since text drawn in another one would fail the image
    // comparison for an unrelated reason.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    auto menu = rt::make<tk::VerticalLayout>();
    menu->setGap(8);
    button->setCalloutLayout(menu);
    button->setCalloutContent({line("分享到微信"), line("在浏览器中打开"), line("复制链接")});
    button->setHorizontalPosition(QStringLiteral("after"));
    button->setVerticalPosition(QStringLiteral("start"));
    pressButton();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("callout_open"));
}

} // namespace
