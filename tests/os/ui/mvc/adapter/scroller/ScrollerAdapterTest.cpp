/*
 * Drives a scroller adapter with simulated touches and scroll positions and checks when it
 * refreshes, loads a further page or does nothing. The fixture joins a collection controller, its
 * scroller and a service action double; a pull or an arrival at the end of the content becomes a
 * page offset and an append flag on the pagination adapter, and the calls recorded by the action
 * show whether a request went out. A test that needs answers calls serve() before create(),
 * because create() also answers the controller's first fill and clears it from the record, so that
 * later counts start at zero.
 */
#include "os/ui/mvc/adapter/scroller/ScrollerAdapter.h"

#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/adapter/PagingTestSupport.h"
#include "os/ui/mvc/adapter/scroller/RefreshIndicatorView.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "rt/core/Error.h"
#include "rt/log/LogCapture.h"
#include "tk/core/LayoutManager.h"
#include "tk/lists/Scroller.h"
#include "tk/text/Label.h"

namespace {

using namespace uitest;
using os::ui::mvc::adapter::PaginationAdapter;
using os::ui::mvc::adapter::scroller::RefreshIndicatorView;
using os::ui::mvc::adapter::scroller::ScrollerAdapter;
using os::ui::mvc::controller::CollectionController;

// A 200 x 400 scroller over 1000 pixels of content, the view of a collection
// controller whose scroller adapter exists before the scroller is created.
// The content ends at the scroll position 600.
struct ScrollerAdapterTest : ControllerTest {
    std::shared_ptr<CollectionController> controller = rt::make<CollectionController>();
    tk::ScrollerPtr scroller = rt::make<tk::Scroller>();
    tk::GroupPtr viewport = rt::make<tk::Group>();
    tk::UIComponentPtr content = rt::make<tk::UIComponent>();
    // Taken while the members are initialised, so the controller has to be declared above it. An
    // adapter made once the scroller is created installs nothing, as the last test shows.
    std::shared_ptr<ScrollerAdapter> adapter = controller->scrollerAdapter();
    std::shared_ptr<PaginationAdapter> pages = controller->paginationAdapter();
    // Stays null in a test that does not call serve(); create() allows for that.
    std::shared_ptr<ServiceActionDouble> action;
    // Counts the fetchResult events. The first fill answered in create() adds none: one refresh
    // and two load-mores give exactly 3.
    int results = 0;

    void SetUp() override
    {
        ControllerTest::SetUp();
        content->setWidth(200);
        content->setHeight(1000);
        viewport->addElement(content);
        scroller->setViewport(viewport);
        scroller->setWidth(200);
        scroller->setHeight(400);
        controller->setView(rt::toValue(scroller));
        pages->addEventListener(PaginationAdapter::FETCH_RESULT,
                                rt::Listener::function([this](const rt::EventPtr&) { ++results; }));
    }
    // With `later` true a request stays pending until answerNext(), which lets a test look at the
    // state in between; with false the answer arrives within the request itself.
    void serve(bool later)
    {
        action = rt::make<ServiceActionDouble>();
        action->serve = pagesOf(100);
        action->later = later;
        controller->setDataProviderAction(action);
    }
    // Adds the scroller to the stage; the collection controller's own first
    // fill of the list is answered.
    void create()
    {
        stage->addChild(scroller);
        // Lays the scroller out at once instead of at the next frame, so the adapter is installed
        // when create() returns.
        tk::LayoutManager::getInstance().validateNow();
        if (action) {
            action->answerNext();
            action->calls.clear();
        }
    }
    // Presses and pulls the content down `pull` pixels (the pointer travels
    // twice as far past the top), keeping the press.
    void pull(double pull)
    {
        // The content has to be at its top when the press begins. The first move, to y 150, only
        // gets the drag going, and the distance counts from there: for a pull of 60 the pointer
        // ends at 270, and half of those 120 pixels gives the scroll position -60.
        stage->mouseDown(100, 100);
        stage->mouseMove(100, 150, true);
        stage->mouseMove(100, 150 + 2 * pull, true);
        frame();
    }
    // Takes the same value as the preceding pull(), so that the pointer is lifted where it
    // stopped. The clock then runs past the settling time, and the content is back in place on
    // return.
    void release(double pull)
    {
        stage->mouseUp(100, 150 + 2 * pull);
        clock.advance(tk::Scroller::SETTLE_DURATION + 50);
    }
    const std::shared_ptr<RefreshIndicatorView>& indicator() const { return adapter->refreshIndicatorView(); }
    QString text() const { return indicator()->indicatorLabel()->text(); }
};

TEST_F(ScrollerAdapterTest, TheIndicatorIsMadeOnceHiddenAndCentredInTheScrollersSkin)
{
    create();
    ASSERT_TRUE(indicator());
    EXPECT_EQ(indicator()->parent(), scroller->skin().get());
    EXPECT_FALSE(indicator()->visible());
    EXPECT_FALSE(indicator()->includeInLayout());
    EXPECT_EQ(indicator()->width(), 200);
    EXPECT_EQ(indicator()->x(), 0);
    EXPECT_EQ(indicator()->currentState(), RefreshIndicatorView::PULL_DOWN_TO_REFRESH);

    // A new viewport installs again, with the same indicator.
    const auto made = indicator();
    auto other = rt::make<tk::Group>();
    scroller->setViewport(other);
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(indicator(), made);
    other->setVerticalScrollPosition(-30);
    // 600 is the end of the old content, the position that raises the page offset to 1 in the
    // load-more tests.
    viewport->setVerticalScrollPosition(600);
    EXPECT_EQ(pages->pageOffset(), 0) << "the old viewport is no longer heard";
}

TEST_F(ScrollerAdapterTest, TheTextTurnsBeyondSixtyPixelsAndARefreshStartsBeyondNinety)
{
    serve(false);
    create();
    struct Case {
        double pull;
        const QString& text;
        bool refreshes;
    };
    // Both limits are exclusive, so each is tried on its edge and one pixel beyond: 60 and 61 for
    // the text, 90 and 91 for the refresh. From 61 to 90 the text has turned, but a release
    // requests nothing.
    const Case cases[] = {
        {60, RefreshIndicatorView::PULL_DOWN_TO_REFRESH_TEXT, false},
        {61, RefreshIndicatorView::RELEASE_TO_REFRESH_TEXT, false},
        {75, RefreshIndicatorView::RELEASE_TO_REFRESH_TEXT, false},
        {90, RefreshIndicatorView::RELEASE_TO_REFRESH_TEXT, false},
        {91, RefreshIndicatorView::RELEASE_TO_REFRESH_TEXT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pulled " << c.pull);
        action->calls.clear();
        // Set to values that a refresh replaces: it has to leave append false and the offset 0,
        // while a shorter pull must keep true and 3.
        pages->setAppend(true);
        pages->setPageOffset(3);
        pull(c.pull);
        EXPECT_EQ(viewport->verticalScrollPosition(), -c.pull);
        EXPECT_TRUE(indicator()->visible());
        EXPECT_TRUE(indicator()->includeInLayout());
        EXPECT_EQ(indicator()->y(), c.pull) << "just below the content's top edge with the default gap";
        EXPECT_EQ(text(), c.text);
        release(c.pull);
        EXPECT_EQ(action->calls.size(), c.refreshes ? 1u : 0u);
        EXPECT_EQ(pages->append(), !c.refreshes);
        EXPECT_EQ(pages->pageOffset(), c.refreshes ? 0 : 3);
        EXPECT_FALSE(indicator()->visible()) << "hidden as the content springs back";
        EXPECT_FALSE(adapter->loadingData());
    }

    // The gap moves the indicator down.
    adapter->setGap(30);
    pull(50);
    // With a gap of 30 the indicator sits 10 pixels below the pull, 50 giving 60; with the default
    // gap both numbers were equal.
    EXPECT_EQ(indicator()->y(), 60);
    release(50);
}

TEST_F(ScrollerAdapterTest, TheEndOfTheContentAsksForTheNextPageInWholePixels)
{
    serve(true);
    create();
    struct Case {
        const char* name;
        double height;
        double position;
        bool loads;
    };
    // The end is the content height less the scroller height, 1000 - 400 = 600. With a height of
    // 399.6 it lies at 600.4, and position 600 must still count as reached.
    const Case cases[] = {
        {"exactly the end", 400, 600, true},
        {"one pixel short", 400, 599, false},
        {"a fractional end, reached in whole pixels", 399.6, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        action->calls.clear();
        scroller->setHeight(c.height);
        tk::LayoutManager::getInstance().validateNow();
        pages->setPageOffset(0);
        // Leaves the end first, so that the next assignment is a fresh arrival and not a repeat of
        // the position before.
        viewport->setVerticalScrollPosition(300);
        viewport->setVerticalScrollPosition(c.position);
        EXPECT_EQ(action->calls.size(), c.loads ? 1u : 0u);
        EXPECT_EQ(adapter->loadingData(), c.loads);
        if (c.loads) {
            EXPECT_TRUE(pages->append());
            EXPECT_EQ(pages->pageOffset(), 1);
            action->answerNext();
            EXPECT_FALSE(adapter->loadingData());
        }
    }
}

TEST_F(ScrollerAdapterTest, WhileAPageIsAwaitedNeitherScrollingNorAReleaseAsksAgain)
{
    serve(true);
    create();
    viewport->setVerticalScrollPosition(600);
    ASSERT_EQ(action->calls.size(), 1u);
    // Leaves the end and reaches it again while the first request is pending; the return to 0 then
    // lets the pull start from the top.
    viewport->setVerticalScrollPosition(599);
    viewport->setVerticalScrollPosition(600);
    viewport->setVerticalScrollPosition(0);
    pull(95);
    EXPECT_FALSE(indicator()->visible()) << "pulls are not followed while loading";
    release(95);
    EXPECT_EQ(action->calls.size(), 1u) << "no second load-more, no refresh over the awaited page";
    EXPECT_EQ(pages->pageOffset(), 1);

    action->answerNext();
    EXPECT_FALSE(adapter->loadingData());
    viewport->setVerticalScrollPosition(0);
    pull(95);
    release(95);
    // The two calls are the first load-more and this refresh; the attempts made during the wait
    // were dropped, not queued.
    EXPECT_EQ(action->calls.size(), 2u);
    EXPECT_EQ(pages->pageOffset(), 0);
}

TEST_F(ScrollerAdapterTest, RefreshThenTwoLoadMoresFillThePagesInOrder)
{
    serve(true);
    create();
    pull(95);
    release(95);
    action->answerNext();
    EXPECT_EQ(itemsOf(controller->dataProvider()), numbers(0, 20));
    for (int page = 1; page <= 2; ++page) {
        // The content is a plain component with a fixed height of 1000, so its end stays at 600
        // however many items arrive. Going back to the top makes each arrival a new change of
        // position.
        viewport->setVerticalScrollPosition(0);
        viewport->setVerticalScrollPosition(600);
        EXPECT_EQ(action->pending(), 1u);
        action->answerNext();
    }
    // The refresh brings 20 items and each load-more appends 20 more, which makes 60 without gaps
    // or repeats.
    EXPECT_EQ(itemsOf(controller->dataProvider()), numbers(0, 60));
    EXPECT_EQ(results, 3) << "one fetchResult per request";
    EXPECT_FALSE(action->answerNext());
}

TEST_F(ScrollerAdapterTest, ARequestNothingServesEndsTheWaitAtOnce)
{
    // Without serve() the controller has no action, so no answer will ever come to end the wait.
    create();
    pull(95);
    release(95);
    EXPECT_FALSE(adapter->loadingData());
    pull(40);
    EXPECT_TRUE(indicator()->visible()) << "a later pull is followed";
    release(40);
}

// A request that fails on its way out (the action throws) ends the wait: the
// next load-more and the next pull-to-refresh ask again.
TEST_F(ScrollerAdapterTest, ARequestThatFailsOnItsWayOutEndsTheWait)
{
    serve(false);
    create();
    bool failing = true;
    // Replaced after create(), so the first fill still succeeded. The flag is captured by
    // reference, and the action must not be asked again once this test's body has ended.
    action->serve = [&failing, pages = pagesOf(100)](const ServiceActionDouble::Call& call) {
        if (failing)
            throw rt::TypeError(QStringLiteral("Invalid XML name: a b."), 1117);
        return pages(call);
    };
    // The error travels to the loop's guard, which logs it.
    const auto guarded = [](const std::function<void()>& step) {
        // Only rt::Error is swallowed, in place of that guard; any other exception still fails the
        // test.
        try {
            step();
        } catch (const rt::Error&) {
        }
    };
    guarded([&] { viewport->setVerticalScrollPosition(600); });
    EXPECT_FALSE(adapter->loadingData()) << "after a failed load-more";
    EXPECT_FALSE(pages->fetching());
    viewport->setVerticalScrollPosition(0);
    pull(95);
    guarded([&] { release(95); });
    EXPECT_FALSE(adapter->loadingData()) << "after a failed refresh";
    // Both failed attempts count as calls, although neither led to a fetchResult.
    EXPECT_EQ(action->calls.size(), 2u);

    failing = false;
    viewport->setVerticalScrollPosition(0);
    pull(95);
    release(95);
    EXPECT_EQ(action->calls.size(), 3u);
    EXPECT_EQ(results, 1);
}

TEST_F(ScrollerAdapterTest, SwitchedOffGesturesDoNothing)
{
    serve(false);
    // Switched off before create(), because the adapter looks at the refresh flag when it installs
    // itself.
    adapter->setRefreshable(false);
    adapter->setAppendable(false);
    create();
    EXPECT_FALSE(indicator());
    pull(95);
    release(95);
    viewport->setVerticalScrollPosition(600);
    EXPECT_TRUE(action->calls.empty());

    // Refresh turned on after installation waits for the next one.
    adapter->setRefreshable(true);
    pull(95);
    EXPECT_FALSE(indicator());
    release(95);
    auto other = rt::make<tk::Group>();
    // A new viewport makes the adapter install again, and this time the indicator is made.
    scroller->setViewport(other);
    EXPECT_TRUE(indicator());
}

TEST_F(ScrollerAdapterTest, ScrollTracesAreDebugLines)
{
    create();
    const QString category = QStringLiteral("os.ui.mvc.adapter.scroller.ScrollerAdapter");
    const auto traced = [&](rt::LogLevel level) {
        rt::LogCapture capture(level);
        // The second run starts at 20, where the first one ended, so 10 and 20 are real changes in
        // both runs and give one trace each.
        viewport->setVerticalScrollPosition(10);
        viewport->setVerticalScrollPosition(20);
        return std::count_if(capture.records().begin(), capture.records().end(),
                             [&](const rt::LogRecord& r) { return r.category == category; });
    };
    EXPECT_EQ(traced(rt::LogLevel::Info), 0);
    EXPECT_EQ(traced(rt::LogLevel::Debug), 2);
}

TEST_F(ScrollerAdapterTest, AnAdapterMadeAfterCreationStaysPassive)
{
    create();
    auto late = rt::make<ScrollerAdapter>();
    late->setController(controller);
    EXPECT_FALSE(late->refreshIndicatorView());
}

} // namespace
