// The paging list with a recording fetch action: the arguments and the mode
// of every request, paging beyond the end until an empty page, failures,
// and the scroll positions it passes on.

#include "os/ui/control/PageableList.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/PageableListSkin.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/text/Label.h"

#include <stdexcept>

using os::ui::control::PageableList;

namespace pagingtest {

// Writes down the context and the list's fetch mode of every execution,
// and answers only when told to.
class RecordingAction : public os::kernel::action::Action {
    RT_OBJECT
public:
    // Logs the arguments joined by commas, then the mode, as in "a,0,10 refresh": the owner's
    // context, the offset and the page size. The log line is written before the throw, so failed
    // requests are counted too. Returning is no answer; the tests send that themselves with
    // dispatchResult() or dispatchFault().
    rt::Value execute() override
    {
        QStringList arguments;
        const rt::Value args = context();
        for (int i = 0, n = args.get("length").toInt(); i < n; ++i)
            arguments << args.get(QString::number(i)).toString();
        calls << arguments.join(u',') + u' ' + (list ? list->fetchMode() : QString());
        if (failing)
            throw std::runtime_error("no connection");
        return rt::Value();
    }
    QStringList calls;
    // A plain pointer that owns nothing, set in SetUp(). Without it the mode is logged as empty
    // text.
    PageableList* list = nullptr;
    bool failing = false; // execute() throws
};

RT_DEFINE_CLASS(RecordingAction, "test.paging::RecordingAction", b)
{
    b.base<os::kernel::action::Action>();
}

} // namespace pagingtest

namespace {

using pagingtest::RecordingAction;

constexpr double ROW = 20;
// Five rows of 20 fill the view, so a page of ten rows reaches well past it.
constexpr double HEIGHT = 100;

rt::Value array(std::initializer_list<rt::Value> items)
{
    return rt::Value(rt::Array::of(items));
}

struct PageableListTest : uitest::UiTest {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<PageableList> list = rt::make<PageableList>();
    std::shared_ptr<RecordingAction> action = rt::make<RecordingAction>();
    // Shared with the list as its data provider: what a test adds or removes here changes the list
    // directly.
    rt::ArrayListPtr items = rt::make<rt::ArrayList>();

    void SetUp() override
    {
        UiTest::SetUp();
        rt::registerClasses<RecordingAction>();
        stage->setStageSize(360, 640);
        // The action reads the mode from the list at the moment it is executed, so it must know
        // the list before the first request.
        action->list = list.get();
        list->setFetchAction(action);
        list->setDataProvider(items);
        list->setWidth(200);
        list->setHeight(HEIGHT);
        list->scrollerAwareVerticalLayout()->setRowHeight(ROW);
        list->scrollerAwareVerticalLayout()->setVariableRowHeight(false);
        stage->addChild(list);
        validate();
    }
    static void validate() { tk::LayoutManager::getInstance().validateNow(); }
    // The owner's part: the page's items go into the list, then the action answers.
    void answer(int count)
    {
        const auto page = rt::Array::create();
        modes << list->fetchMode();
        for (int i = 0; i < count; ++i) {
            page->push(rt::Value(QStringLiteral("item %1").arg(items->length())));
            items->addItem(page->items().back());
        }
        action->setData(rt::Value(page));
        action->dispatchResult();
        validate();
    }
    QStringList modes; // fetchMode as the owner reads it at each answer
    // Null if the list has some other skin; the band helpers below use the result without a check.
    std::shared_ptr<os::ui::control::PageableListSkin> skin() const
    {
        return std::dynamic_pointer_cast<os::ui::control::PageableListSkin>(list->skin());
    }
    // Two things make an open band: the scroller is moved down by its height and the loading
    // display is shown. Both are checked, so a half-open band counts as neither open nor closed.
    bool bandOpen() const
    {
        return list->scroller()->top().toNumber() == PageableList::REFRESH_BAND &&
               skin()->refresLoadinghDisplay()->visible();
    }
    bool bandClosed() const
    {
        return list->scroller()->top().toNumber() == 0 && !skin()->refresLoadinghDisplay()->visible();
    }
    // Drags the content `beyond` units past its end (as the scroller does).
    void scrollPastEnd(double beyond = 5)
    {
        const auto group = list->dataGroup();
        list->scrollerAwareVerticalLayout()->setVerticalScrollPosition(group->contentHeight() - group->height() +
                                                                       beyond);
    }
};

TEST_F(PageableListTest, RefreshAsksForTheFirstPageWithTheFetchContext)
{
    list->refresh(array({"a"}));
    // One context argument "a", then offset 0 and page size 10.
    EXPECT_EQ(action->calls, QStringList{"a,0,10 refresh"});
    EXPECT_EQ(list->offset(), 0);
    // Null and an empty array keep the fetch context; another one replaces it.
    answer(0);
    // Each refresh is answered before the next is asked. Otherwise it would wait for the
    // outstanding answer and not appear in the calls yet.
    list->refresh();
    answer(0);
    list->refresh(array({}));
    answer(0);
    list->refresh(array({"b", "c"}));
    EXPECT_EQ(action->calls, (QStringList{"a,0,10 refresh", "a,0,10 refresh", "a,0,10 refresh", "b,c,0,10 refresh"}));
    EXPECT_EQ(list->scrollerAwareVerticalLayout()->paddingBottom(), PageableList::PAGING_PADDING);
}

TEST_F(PageableListTest, ScrollingPastTheEndFetchesNextPagesUntilOneIsEmpty)
{
    list->refresh(array({"a"}));
    answer(10);
    list->scrollerAwareVerticalLayout()->setVerticalScrollPosition(0);
    EXPECT_EQ(action->calls.size(), 1) << "within the content nothing is fetched";

    scrollPastEnd();
    scrollPastEnd(8);
    EXPECT_EQ(action->calls, (QStringList{"a,0,10 refresh", "a,10,10 fetch"})) << "one request at a time";
    EXPECT_EQ(list->offset(), 10);

    // A page shorter than 10 does not end paging. The next offset is the item count, 10 + 3 = 13,
    // and not a multiple of the page size.
    answer(3);
    scrollPastEnd();
    EXPECT_EQ(action->calls.back(), QStringLiteral("a,13,10 fetch"));

    // Only the empty page marks the end. The space kept below the rows for the next-page display
    // then shrinks to the end padding.
    answer(0);
    EXPECT_EQ(list->scrollerAwareVerticalLayout()->paddingBottom(), PageableList::END_PADDING);
    scrollPastEnd();
    list->fetch();
    EXPECT_EQ(action->calls.size(), 3) << "the end of the data was reached";

    // A refresh starts paging again.
    list->refresh();
    // The test does not clear the old items on a refresh, so 13 + 2 = 15 is the next offset.
    answer(2);
    scrollPastEnd();
    EXPECT_EQ(action->calls.back(), QStringLiteral("a,15,10 fetch"));
}

TEST_F(PageableListTest, FailuresResetARefreshAndStopPaging)
{
    list->refresh(array({"a"}));
    // A value other than 0, so that the check after the fault can tell a reset from an offset that
    // was never touched.
    list->setOffset(30); // an owner's doing
    action->dispatchFault();
    EXPECT_EQ(list->offset(), 0) << "a failed refresh starts over";

    list->refresh();
    answer(10);
    scrollPastEnd();
    action->dispatchFault();
    EXPECT_EQ(list->offset(), 10) << "a failed next page keeps its offset";
    scrollPastEnd();
    list->fetch();
    EXPECT_EQ(action->calls.back(), QStringLiteral("a,10,10 fetch"));
    // The two refreshes and the one failed page. Neither the drag nor the direct fetch() after the
    // fault got through.
    EXPECT_EQ(action->calls.size(), 3) << "no next page after a failed one, until a refresh";
    list->refresh();
    answer(10);
    scrollPastEnd();
    // The second answer appended to the first ten items, hence offset 20.
    EXPECT_EQ(action->calls.back(), QStringLiteral("a,20,10 fetch"));
}

TEST_F(PageableListTest, ARequestWhoseActionThrowsLeavesTheListFreeToAskAgain)
{
    list->refresh(array({"a"}));
    answer(10);
    action->failing = true;
    // The exception reaches the caller, but the list must first undo what it set up for the
    // request: the display hidden and the request no longer counted as outstanding. A leftover
    // mark would make the later calls wait for an answer that never comes.
    EXPECT_THROW(list->fetch(), std::runtime_error);
    EXPECT_FALSE(skin()->fetchLoadinghDisplay()->visible());
    EXPECT_THROW(list->refresh(), std::runtime_error);
    EXPECT_TRUE(bandClosed());
    action->failing = false;
    // Asks for offset 10 again, since the failed attempt brought no items; after ten more the next
    // one asks for 20.
    list->fetch();
    answer(10);
    list->fetch();
    EXPECT_EQ(action->calls,
              (QStringList{"a,0,10 refresh", "a,10,10 fetch", "a,0,10 refresh", "a,10,10 fetch", "a,20,10 fetch"}));
}

TEST_F(PageableListTest, ScrollPositionsAreDispatchedAgainWithTheRowsInView)
{
    for (int i = 0; i < 20; ++i)
        items->addItem(rt::Value(i));
    validate();
    QStringList seen;
    list->addEventListener(os::ui::control::ScrollerAwareVerticalLayout::VERTICAL_SCROLL_POSITION_CHANGED,
                           rt::Listener::function([&](const rt::EventPtr& e) {
                               const auto event = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                               ASSERT_TRUE(event);
                               // The list sends an event of its own, so its listeners see the list
                               // as the target and not the layout.
                               EXPECT_EQ(event->target(), list);
                               const rt::Value inView = event->context();
                               seen << QStringLiteral("%1: %2-%3")
                                           .arg(event->data().toNumber())
                                           .arg(inView.get("firstIndexInView").toInt())
                                           .arg(inView.get("lastIndexInView").toInt());
                           }));
    const auto layout = list->scrollerAwareVerticalLayout();
    layout->setVerticalScrollPosition(45);
    layout->setVerticalScrollPosition(45);
    layout->setVerticalScrollPosition(-30);
    // The view is 100 high over rows of 20. At 45 it covers 45 to 145, from row 2 (45 / 20) to row
    // 7 (145 / 20). At -30 it ends at 70, in row 3, and the first index stays at 0.
    EXPECT_EQ(seen, (QStringList{"45: 2-7", "45: 2-7", "-30: 0-3"})) << "every assignment, changed or not";
    EXPECT_TRUE(action->calls.isEmpty()) << "nothing asked while within the content";
}

TEST_F(PageableListTest, WithoutAFetchActionNothingIsAsked)
{
    auto bare = rt::make<PageableList>();
    bare->setHeight(HEIGHT);
    stage->addChild(bare);
    validate();
    bare->refresh(array({"a"}));
    // The list has no items, so 50 lies beyond its end and would ask for a next page if there were
    // an action.
    bare->scrollerAwareVerticalLayout()->setVerticalScrollPosition(50);
    bare->fetch();
    EXPECT_EQ(bare->fetchMode(), QString()) << "nothing changes";
    EXPECT_EQ(bare->size(), PageableList::DEFAULT_SIZE);
    EXPECT_EQ(bare->scroller()->top().toNumber(), 0) << "no band opens that no answer would close";
}

TEST_F(PageableListTest, TheSkinsDisplaysStartHidden)
{
    ASSERT_TRUE(skin()) << "the paging list's own skin by default";
    EXPECT_FALSE(skin()->refreshDisplay()->visible());
    EXPECT_FALSE(skin()->refresLoadinghDisplay()->visible());
    EXPECT_FALSE(skin()->fetchLoadinghDisplay()->visible());
    // The display sits half the paging padding above the bottom edge.
    EXPECT_EQ(skin()->fetchLoadinghDisplay()->bottom().toNumber(), PageableList::PAGING_PADDING / 2);
}

TEST_F(PageableListTest, ThePullLabelFollowsThePositionAndAReleasePastSixtyRefreshes)
{
    list->refresh(array({"a"}));
    answer(10);
    struct Case {
        double position;
        bool shown;
        QString text;
        bool refreshes;
    };
    // Both limits are exclusive: at 30 nothing shows and at 31 the label appears; at 60 it still
    // asks to pull on, and only from 61 does it offer the release.
    const Case cases[] = {
        {-30, false, {}, false},
        {-31, true, PageableList::PULL_TEXT, false},
        {-60, true, PageableList::PULL_TEXT, false},
        {-61, true, PageableList::RELEASE_TEXT, true},
    };
    const auto label = skin()->refreshDisplay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The calls add up over the cases, so each case compares with the count it started from.
        const qsizetype sent = action->calls.size();
        list->scrollerAwareVerticalLayout()->setVerticalScrollPosition(c.position);
        stage->mouseMove(100, 50, true);
        EXPECT_EQ(label->visible(), c.shown);
        if (c.shown)
            EXPECT_EQ(label->text(), c.text);
        stage->mouseUp(100, 50);
        EXPECT_FALSE(label->visible()) << "a release hides the label";
        EXPECT_EQ(action->calls.size() - sent, c.refreshes ? 1 : 0);
        if (c.refreshes) {
            EXPECT_EQ(action->calls.back(), QStringLiteral("a,0,10 refresh")) << "with the old context";
            EXPECT_TRUE(bandOpen());
            // Answers the refresh so that it does not stay outstanding when the test ends.
            answer(10);
        }
    }
}

TEST_F(PageableListTest, APointerDownClosesTheBandOfAnOutstandingRefresh)
{
    list->refresh(array({"a"}));
    EXPECT_TRUE(bandOpen());
    // Touching the list closes the band but does not cancel the request.
    stage->mouseDown(100, 50);
    stage->mouseUp(100, 50);
    EXPECT_TRUE(bandClosed()) << "closed at once, the answer still outstanding";
    answer(4);
    // The mode must still read "refresh" at the answer. An owner that saw another mode would
    // append the page instead of replacing its items.
    EXPECT_EQ(modes, QStringList{"refresh"}) << "the owner still replaces the items";
    EXPECT_TRUE(bandClosed());
    list->refresh();
    EXPECT_EQ(action->calls.size(), 2) << "the refresh was answered: the next one goes out at once";
}

TEST_F(PageableListTest, TheNextPageDisplayShowsBeyondTheEndOnly)
{
    const auto display = skin()->fetchLoadinghDisplay();
    list->refresh(array({"a"}));
    answer(10);
    scrollPastEnd();
    EXPECT_TRUE(display->visible());
    list->scrollerAwareVerticalLayout()->setVerticalScrollPosition(0);
    EXPECT_FALSE(display->visible()) << "springing back hides it, the page still outstanding";
    scrollPastEnd();
    // The drag has brought the display back before the fault, so the check that follows shows that
    // the fault itself hides it.
    action->dispatchFault();
    EXPECT_FALSE(display->visible());

    // After a failed next page the display follows the drag but nothing is sent.
    scrollPastEnd();
    EXPECT_TRUE(display->visible());
    // One refresh and one next page; the drag after the fault added no third call.
    EXPECT_EQ(action->calls.size(), 2);
    list->refresh();
    answer(10);
    scrollPastEnd();
    EXPECT_EQ(action->calls.back(), QStringLiteral("a,20,10 fetch")) << "a refresh unblocks paging";
    answer(0);
    EXPECT_FALSE(display->visible());
    scrollPastEnd();
    EXPECT_FALSE(display->visible()) << "the end was reached";

    // With the provider gone, answer() still fills the test's own collection, but the list has no
    // items to count an offset from, so fetch() sends nothing.
    list->setDataProvider(nullptr);
    list->refresh();
    answer(0);
    list->fetch();
    EXPECT_EQ(action->calls.back(), QStringLiteral("a,0,10 refresh")) << "no items, no next page";
}

// The action answers later; what the list asks meanwhile waits for that answer.
TEST_F(PageableListTest, RequestsAskedWhileOneIsOutstandingRunAfterItsAnswer)
{
    list->refresh(array({"a"}));
    answer(10);
    scrollPastEnd();
    // Brings a new context on purpose: "z" in a later call shows that the waiting request kept its
    // own arguments.
    list->refresh(array({"z"}));
    EXPECT_EQ(action->calls.size(), 2) << "booked while the next page is outstanding";
    answer(5);
    EXPECT_EQ(items->length(), 15) << "the next page is appended as \"fetch\"";
    EXPECT_EQ(action->calls.back(), QStringLiteral("z,0,10 refresh")) << "then the refresh goes out";
    // The test plays the owner here, who empties the items before filling in a refreshed page.
    items->removeAll();
    answer(10);
    EXPECT_EQ(modes, (QStringList{"refresh", "fetch", "refresh"}));
    EXPECT_EQ(items->length(), 10) << "nothing lost or doubled";

    // A short list asks for a next page while its refresh is outstanding: it follows the answer.
    list->refresh();
    items->removeAll();
    // Two drags while the refresh is outstanding leave a single waiting next page. Its offset is
    // worked out when it is sent, after the three new items are in, hence "z,3,10".
    scrollPastEnd();
    scrollPastEnd();
    answer(3);
    EXPECT_EQ(action->calls.back(), QStringLiteral("z,3,10 fetch"));
    answer(0);

    // A booked refresh wins over a booked next page.
    list->refresh();
    items->removeAll();
    scrollPastEnd();
    list->refresh();
    const qsizetype sent = action->calls.size();
    answer(2);
    // Exactly one request follows the answer, and it is the refresh: the next page booked before
    // it is not sent alongside.
    EXPECT_EQ(action->calls.size(), sent + 1);
    EXPECT_EQ(action->calls.back(), QStringLiteral("z,0,10 refresh"));
}

} // namespace
