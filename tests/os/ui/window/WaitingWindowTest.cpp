/*
 * The waiting overlay is driven through static calls that all act on one window. Showing it sets
 * the global "modalTransparency" style to 0, and hiding it puts the earlier value back, so most
 * tests watch both the window and that style. hold() and release() add a count on top of this. The
 * global declaration belongs to a singleton, which is why the fixture clears the style after each
 * test.
 */
#include "os/ui/window/WaitingWindow.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

namespace {

using os::ui::window::WaitingWindow;

struct WaitingWindowTest : uitest::PopUpTest {
    // A reference to the very declaration the overlay changes, so the tests read what it writes
    // and not a copy.
    tk::CSSStyleDeclaration& global = tk::StyleManager::getInstance().getOrCreateStyleDeclaration("global");

    void TearDown() override
    {
        // Hiding comes first because it writes the saved transparency back. Clearing the style
        // before that would let the old value return and reach the next test.
        WaitingWindow::hide();
        global.clearStyle("modalTransparency");
        uitest::PopUpTest::TearDown();
    }
    double transparency() const { return global.getStyle("modalTransparency").toNumber(); }
};

TEST_F(WaitingWindowTest, TheGlobalTransparencyIsZeroWhileShownAndComesBackAfterHide)
{
    struct Case {
        double before;
        int shows;
    };
    // Repeated shows are the hard case: a second show that saved the value again would store the 0
    // set by the first, and 0.5 would be lost. The rows that start at 0 check that a saved 0 is
    // restored like any other value.
    for (const Case& c : std::vector<Case>{{0.5, 1}, {0.5, 3}, {0, 1}, {0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.before << " x" << c.shows);
        global.setStyle("modalTransparency", c.before);
        for (int i = 0; i < c.shows; ++i)
            WaitingWindow::show("Loading");
        EXPECT_EQ(transparency(), 0);
        WaitingWindow::hide();
        EXPECT_EQ(transparency(), c.before) << "one hide undoes every show";
        // A hide with nothing shown must leave the style as it is.
        WaitingWindow::hide();
        EXPECT_EQ(transparency(), c.before);
    }
}

TEST_F(WaitingWindowTest, HideWithoutShowDoesNothing)
{
    global.setStyle("modalTransparency", 0.3);
    WaitingWindow::hide();
    EXPECT_FALSE(WaitingWindow::window());
    EXPECT_EQ(transparency(), 0.3);
}

TEST_F(WaitingWindowTest, OneOverlayTheSizeOfTheApplicationAtShow)
{
    const auto window = WaitingWindow::show("Loading");
    frame();
    EXPECT_TRUE(shown(window.get()));
    EXPECT_TRUE(tk::PopUpManager::getInstance().modalLayerOf(window.get()));
    EXPECT_EQ(window->width(), 360);
    EXPECT_EQ(window->height(), 640);
    EXPECT_EQ(window->x(), 0);
    EXPECT_EQ(window->y(), 0);
    EXPECT_EQ(window->getStyle("backgroundAlpha").toNumber(), 0);

    // The stage is turned from 360 by 640 to 640 by 360. The overlay took its size when it was
    // shown, so it stays 360 wide until the next show measures the application again.
    stage->setStageSize(640, 360);
    frame();
    EXPECT_EQ(window->width(), 360) << "an open overlay does not follow a resize";

    // A second show changes the open overlay in place.
    EXPECT_EQ(WaitingWindow::show("Saving", true), window);
    frame();
    EXPECT_EQ(window->promptLabel()->text(), "Saving");
    EXPECT_TRUE(window->cancelable());
    EXPECT_EQ(window->width(), 640);
    EXPECT_EQ(tk::PopUpManager::getInstance().popUps().size(), 1u);

    WaitingWindow::hide();
    EXPECT_FALSE(shown(window.get()));
    EXPECT_EQ(WaitingWindow::show(), window) << "made once, reused";
}

TEST_F(WaitingWindowTest, ThePositionCodePlacesThePrompt)
{
    struct Case {
        int code;
        const char* vertical;
        const char* horizontal;
    };
    // Of the codes tried, only the two top corners move the prompt. TOP_CENTER and BUTTOM_RIGHT
    // give the same middle placement as CENTER_CENTER.
    for (const Case& c : std::vector<Case>{{WaitingWindow::TOP_LEFT, "top", "left"},
                                           {WaitingWindow::TOP_CENTER, "middle", "center"},
                                           {WaitingWindow::TOP_RIGHT, "top", "right"},
                                           {WaitingWindow::CENTER_CENTER, "middle", "center"},
                                           {WaitingWindow::BUTTOM_RIGHT, "middle", "center"}}) {
        SCOPED_TRACE(c.code);
        // There is no hide between the cases, so each one also moves the prompt of an overlay that
        // is already open.
        const auto window = WaitingWindow::show("Wait", false, c.code);
        frame();
        EXPECT_EQ(window->getStyle("verticalAlign").toString(), c.vertical);
        EXPECT_EQ(window->getStyle("horizontalAlign").toString(), c.horizontal);
        const auto& label = *window->promptLabel();
        // The label is nested in the window, so its corner is converted to stage coordinates
        // before the margins to the 360 by 640 edges are taken. A label 60 wide at x 150 would
        // leave 150 on both sides and count as centred.
        const QPointF at = label.localToGlobal(QPointF(0, 0));
        const double left = at.x(), right = 360 - (at.x() + label.width());
        const double top = at.y(), bottom = 640 - (at.y() + label.height());
        if (QString(c.horizontal) == "center")
            EXPECT_NEAR(left, right, 1);
        else
            EXPECT_LT(QString(c.horizontal) == "left" ? left : right, 20);
        if (QString(c.vertical) == "middle")
            EXPECT_NEAR(top, bottom, 1);
        else
            EXPECT_LT(top, 20);
    }
}

TEST_F(WaitingWindowTest, ACancelableTapHidesThenRaisesCloseOthersAreSwallowed)
{
    global.setStyle("modalTransparency", 0.5);
    const auto window = WaitingWindow::show("", false);
    frame();
    int closes = 0;
    // The checks inside the listener run at the moment of the event, which proves the order: the
    // overlay is gone and the transparency restored before "close" is raised.
    window->addEventListener("close", rt::Listener::function([&](const rt::EventPtr& e) {
                                 ++closes;
                                 EXPECT_TRUE(std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e));
                                 EXPECT_FALSE(shown(window.get())) << "hidden first";
                                 EXPECT_EQ(transparency(), 0.5) << "restored first";
                             }));
    // Not cancelable: the tap neither hides the overlay nor reaches the application below.
    tap(30, 30);
    EXPECT_TRUE(shown(window.get()));
    EXPECT_EQ(applicationClicks, 0);
    EXPECT_EQ(closes, 0);

    WaitingWindow::show("", true);
    frame();
    // The tap that closes the overlay is used up by it, so the application's count stays at 0.
    tap(30, 30);
    EXPECT_FALSE(shown(window.get()));
    EXPECT_EQ(applicationClicks, 0);
    EXPECT_EQ(closes, 1);

    // Hidden by code, it raises no "close": that is the user's tap alone.
    WaitingWindow::show("", true);
    WaitingWindow::hide();
    EXPECT_EQ(closes, 1);
}

TEST_F(WaitingWindowTest, WithoutAnApplicationTheOverlayIsReturnedUnshownAndAnErrorLogged)
{
    stage->removeChild(application);
    application.reset();
    std::shared_ptr<WaitingWindow> window;
    EXPECT_NO_THROW(window = WaitingWindow::show("Loading"));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->parent());
    EXPECT_TRUE(logs.contains("No application to show the waiting overlay"));
}

} // namespace

namespace {

// Holds are counted: the overlay goes with the last release, and a release
// without a hold changes nothing.
TEST_F(WaitingWindowTest, TheOverlayStaysUntilTheLastHoldIsReleased)
{
    // This early release must not take the count to -1. If it did, the two holds below would bring
    // it to 1 and the first release would already hide the overlay.
    WaitingWindow::release();
    const auto window = WaitingWindow::hold("first");
    WaitingWindow::hold("second");
    EXPECT_EQ(WaitingWindow::holds(), 2);
    WaitingWindow::release();
    EXPECT_TRUE(shown(window.get()));
    WaitingWindow::release();
    EXPECT_FALSE(shown(window.get()));
    WaitingWindow::release();
    EXPECT_EQ(WaitingWindow::holds(), 0);
}

} // namespace
