// The entry-code screen against the development server on the test clock:
// the code list, the poll rule at each page report, the poll's answers,
// every way out, the two page buttons, and the seat map's marker.

#include "qiv/vesk/ticket/view/ScanCodeView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/ServiceException.h"
#include "devserver/TicketDestination.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/live/controller/LiveController.h"
#include "qiv/vesk/ticket/action/GetQrCodeListAction.h"
#include "qiv/vesk/ticket/view/GameView.h"
#include "qiv/vesk/ticket/view/ScanCodeItemRenderer.h"
#include "qiv/vesk/ticket/view/SeatMapView.h"
#include "qiv/vesk/ticket/view/SeatMarker.h"
#include "qiv/vesk/ticket/vo/ScanningResult.h"
#include "rt/core/Array.h"
#include "rt/core/TypedObject.h"
#include "rt/json/Json.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

#include <QFile>
#include <QImage>

namespace {

using qiv::vesk::ticket::view::GameView;
using qiv::vesk::ticket::view::ScanCodeItemRenderer;
using qiv::vesk::ticket::view::ScanCodeView;
using qiv::vesk::ticket::view::SeatMapView;
using qiv::vesk::ticket::vo::ScanningResult;

// Builds a record of the class that the tests read back as ScanningResult, which is why it is a
// typed object. In these tests the state "1" means scanned, while "0" and an empty state both mean
// unscanned.
rt::Value code(const QString& id, const QString& state, int count = 0)
{
    const auto made = rt::TypedObject::create(devserver::TicketDestination::CODE_CLASS);
    made->set(QStringLiteral("id"), rt::Value(id));
    made->set(QStringLiteral("entryScanningState"), rt::Value(state));
    made->set(QStringLiteral("count"), rt::Value(count));
    made->set(QStringLiteral("movieName"), rt::Value(QStringLiteral("长河")));
    made->set(QStringLiteral("floor"), rt::Value(QStringLiteral("3号厅")));
    made->set(QStringLiteral("row"), rt::Value(5));
    made->set(QStringLiteral("seat"), rt::Value(8));
    return rt::Value(made);
}

// MOVIE_ID and OWNER become the arguments of the code list request, and ID becomes the id in the
// game's address.
rt::Value ticket()
{
    return rt::Value(rt::PlainObject::create(
        {{"ID", rt::Value("t1")}, {"MOVIE_ID", rt::Value("m1")}, {"OWNER", rt::Value("13800138000")}}));
}

// Fixture that answers the ticket calls from its own fields, so a test steers the server by
// assigning the codes, the answer or the refuse flags between two steps. The poll runs on the test
// clock and moves on only when wait() advances it.
struct ScanCodeViewTest : coreviewtest::CoreViewTest {
    rt::ValueList codes;
    bool refuseCodes = false;
    // What "getScanningResult" answers; null answers the code asked for as it is.
    rt::Value answer = rt::Value::null();
    // The code id of each poll request in order. The clock reading of the same request stands at
    // the same index in the next list.
    QStringList polls;
    QList<std::int64_t> pollTimes;
    QStringList codeQueries;
    bool refuseSeat = false;
    int seatX = 40;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        const QString destination = devserver::TicketDestination::NAME;
        auto& destinations = server.destinations();
        // This fixture signs nobody in, so the ticket destination has to answer without a user.
        destinations.setSecured(destination, false);
        destinations.add(destination, QStringLiteral("getQrCodeList"),
                         [this](const rt::ValueList& arguments, devserver::Session&) {
                             codeQueries << rt::Json::stringify(rt::Value(rt::Array::create(arguments)));
                             if (refuseCodes)
                                 throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("down"));
                             return rt::Value(rt::Array::create(codes));
                         });
        destinations.add(destination, QStringLiteral("getScanningResult"),
                         [this](const rt::ValueList& arguments, devserver::Session&) {
                             const QString id = arguments.empty() ? QString() : arguments.front().toString();
                             polls << id;
                             pollTimes << clock.elapsed();
                             // By default the code asked for comes back as unscanned, so a poll
                             // goes on until a test sets another answer.
                             return answer.isNull() ? code(id, QStringLiteral("0")) : answer;
                         });
        destinations.add(
            destination, SeatMapView::GET_SEAT_POSITION, [this](const rt::ValueList&, devserver::Session&) {
                if (refuseSeat)
                    throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("down"));
                // The path contains a space and a Chinese character on purpose, so that the seat
                // map test can check how the address is encoded.
                return rt::Value(
                    rt::PlainObject::create({{"seatMapUrl", rt::Value(QStringLiteral("images/ticket/厅 3/seats.png"))},
                                             {"x", rt::Value(seatX)},
                                             {"y", rt::Value(150)}}));
            });
    }
    std::shared_ptr<ScanCodeView> open()
    {
        auto view = rt::make<ScanCodeView>();
        view->setData(ticket());
        view->setContext(ticket());
        view->setNavigation(entry(QStringLiteral("scanCode")));
        application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        // The action is also idle before its request goes out. The wait therefore asks for a
        // logged query as well, and does not end before the list was requested.
        EXPECT_TRUE(
            waitUntil([&] { return !codeQueries.isEmpty() && view->getQrCodeListAction()->executing() == false; }));
        settle();
        frame();
        // Lets wait() see whether a poll call is still out. It also keeps the view alive, so the
        // destruction case has to reset it.
        shownView = view;
        return view;
    }
    // Reports a page change in the gallery's place, without scrolling. The index is a loose value,
    // so a test can also report something that is no number.
    static void page(ScanCodeView& view, const rt::Value& index)
    {
        view.imagePager()->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(
            qiv::vesk::components::ImageGallery::SCROLLER_INDEX_CHANGED, index));
    }
    std::shared_ptr<ScanCodeView> shownView;
    // Advances the clock and lets a poll call out be answered.
    void wait(std::int64_t ms)
    {
        clock.advance(ms);
        // Without a view there is no call to wait for, and only the clock moves.
        if (shownView)
            EXPECT_TRUE(waitUntil([&] { return !shownView->ticketMonitor()->action()->executing(); }));
        settle();
    }
    static QString state(const ScanCodeView& view, int index)
    {
        return view.codes()[static_cast<std::size_t>(index)].as<ScanningResult>()->entryScanningState();
    }
};

TEST_F(ScanCodeViewTest, ThePollRunsWhileTheCodeOnShowIsUnscanned)
{
    // One scanned code, one with "0" and one with an empty state. The first is on show at the
    // start, so the poll must be off until the page turns.
    codes = {code(QStringLiteral("q1"), QStringLiteral("1")), code(QStringLiteral("q2"), QStringLiteral("0")),
             code(QStringLiteral("q3"), QString())};
    const auto view = open();
    EXPECT_EQ(codeQueries, QStringList{R"(["m1","13800138000"])"});
    ASSERT_EQ(view->codes().size(), 3u);
    ASSERT_TRUE(view->currentQrResult());
    EXPECT_EQ(view->currentQrResult()->id(), "q1");
    EXPECT_FALSE(view->ticketMonitor()->polling()) << "the first code is scanned";

    page(*view, rt::Value(1));
    const std::int64_t started = clock.elapsed();
    EXPECT_TRUE(view->ticketMonitor()->polling());
    // Together with the single millisecond below, this meets the interval of 3000 ms from both
    // sides: the request comes neither early nor late.
    wait(2999);
    EXPECT_TRUE(polls.isEmpty()) << "no request before a full interval";
    wait(1);
    EXPECT_EQ(polls, QStringList{"q2"});
    EXPECT_EQ(pollTimes.value(0) - started, 3000);

    page(*view, rt::Value(0));
    EXPECT_FALSE(view->ticketMonitor()->polling()) << "paged to a scanned code";
    // Two full intervals, so a poll still running would have asked again.
    wait(6000);
    EXPECT_EQ(polls.size(), 1);

    // Back to an unscanned code, then a touch that leaves it on show: each
    // restarts the interval.
    page(*view, rt::Value(2));
    // The interval has 1000 ms left when the same page is reported again. Without a restart the
    // request would fall within the next 2999 ms; with it, the request comes exactly 3000 ms after
    // the second report.
    wait(2000);
    page(*view, rt::Value(2));
    wait(2999);
    EXPECT_EQ(polls.size(), 1) << "the touch restarted the interval";
    wait(1);
    EXPECT_EQ(polls, (QStringList{"q2", "q3"})) << "the context follows the code on show";

    // Reports naming no code change nothing.
    for (const rt::Value& index : {rt::Value(-1), rt::Value(3), rt::Value(7), rt::Value(QStringLiteral("x"))}) {
        // Three codes have the indexes 0 to 2, so -1, 3 and 7 lie outside and "x" is no number. In
        // each case q3 stays on show and its poll goes on.
        page(*view, index);
        EXPECT_EQ(view->currentQrResult()->id(), "q3") << rt::Json::stringify(index).toStdString();
        EXPECT_TRUE(view->ticketMonitor()->polling()) << rt::Json::stringify(index).toStdString();
    }
}

// The answer is matched to a code by its id and not by the page on show, so both the id and the
// state decide what happens.
TEST_F(ScanCodeViewTest, OnlyAScannedAnswerForAListedCodeMarksItAndStopsThePoll)
{
    codes = {code(QStringLiteral("q1"), QStringLiteral("0")), code(QStringLiteral("q2"), QStringLiteral("0"))};
    const auto view = open();
    ASSERT_TRUE(view->ticketMonitor()->polling()) << "the first code is unscanned";

    struct Case {
        const char* id;
        const char* state;
        bool stops;
    };
    // Another id, or not scanned: nothing changes and the poll goes on.
    for (const Case& c : {Case{"q9", "1", false}, Case{"q1", "0", false}, Case{"q1", "", false}}) {
        answer = code(QString::fromLatin1(c.id), QString::fromLatin1(c.state), 4);
        // One interval brings one poll with this answer. Since the poll must survive it, the next
        // case needs no new start.
        wait(3000);
        EXPECT_EQ(state(*view, 0), "0") << c.id << "/" << c.state;
        EXPECT_EQ(state(*view, 1), "0") << c.id << "/" << c.state;
        EXPECT_TRUE(view->ticketMonitor()->polling()) << c.id << "/" << c.state;
    }

    // The page turned to q2; the answer reports q1, the earlier page, scanned.
    page(*view, rt::Value(1));
    answer = code(QStringLiteral("q1"), QStringLiteral("1"), 2);
    // Earlier requests stay in the list, so their number is kept and only what follows is
    // compared.
    const int asked = polls.size();
    wait(3000);
    EXPECT_EQ(polls.mid(asked), QStringList{"q2"});
    // The request named q2 but the answer names q1. So q1 becomes scanned and takes over the count
    // 2, while q2 stays as it was. The poll stops nevertheless, although the code on show is still
    // unscanned.
    EXPECT_EQ(state(*view, 0), "1");
    EXPECT_EQ(view->codes()[0].as<ScanningResult>()->count(), 2);
    EXPECT_EQ(state(*view, 1), "0");
    EXPECT_FALSE(view->ticketMonitor()->polling());
    wait(9000);
    EXPECT_EQ(polls.size(), asked + 1) << "no request after the stop";

    // The next touch that leaves the unscanned q2 on show polls again.
    page(*view, rt::Value(1));
    EXPECT_TRUE(view->ticketMonitor()->polling());
}

TEST_F(ScanCodeViewTest, AScannedCodesPageDimsItsPictureAndSaysSo)
{
    codes = {code(QStringLiteral("q1"), QStringLiteral("0"))};
    const auto view = open();
    // The same renderer is checked before and after the answer, with no paging and no new list
    // request in between. The change must therefore come from the record itself.
    const auto row = std::dynamic_pointer_cast<ScanCodeItemRenderer>(view->imagePager()->dataGroup()->getElementAt(0));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->scannedLabel()->visible());
    EXPECT_EQ(row->bitImg()->alpha(), 1);
    // Built from the floor, row and seat of the record: 3号厅, 5 and 8.
    EXPECT_EQ(row->seatLabel()->text(), QStringLiteral("3号厅 5排8座"));

    answer = code(QStringLiteral("q1"), QStringLiteral("1"), 1);
    wait(3000);
    EXPECT_TRUE(row->scannedLabel()->visible()) << "the page redraws on the record's state change";
    EXPECT_EQ(row->scannedLabel()->text(), ScanCodeItemRenderer::SCANNED);
    EXPECT_DOUBLE_EQ(row->bitImg()->alpha(), 0.4);
}

// Covers two ways to have no codes. The list is empty by default, which brings a notice; the
// refused request in the second part brings none.
TEST_F(ScanCodeViewTest, AnEmptyOrFailedListStartsNoPoll)
{
    {
        const auto view = open();
        EXPECT_EQ(noticeMessages(), QStringList{ScanCodeView::NO_CODES});
        EXPECT_FALSE(view->currentQrResult());
        page(*view, rt::Value(0));
        EXPECT_FALSE(view->ticketMonitor()->polling()) << "a report with no list names no code";
        application->removeElement(view);
    }
    // The notice of the first part would otherwise still be listed and spoil the check that a
    // fault shows nothing.
    clearPopUps();
    refuseCodes = true;
    const auto view = open();
    page(*view, rt::Value(0));
    wait(6000);
    EXPECT_TRUE(noticeMessages().isEmpty()) << "a fault is not told";
    EXPECT_FALSE(view->ticketMonitor()->polling());
    EXPECT_TRUE(polls.isEmpty());
}

// Each block opens its own screen and leaves it in a different way. The request list is shared by
// all of them, so the wait at the end covers every screen at once.
TEST_F(ScanCodeViewTest, EveryWayOutStopsThePoll)
{
    codes = {code(QStringLiteral("q1"), QStringLiteral("0"))};
    // The device's back key.
    {
        const auto view = open();
        ASSERT_TRUE(view->ticketMonitor()->polling());
        // The key goes to the stage and not to the view. The view is still mounted when the poll
        // is checked, so the key itself must have stopped it and not the removal.
        view->stage()->dispatchEvent(
            rt::make<tk::KeyboardEvent>(tk::KeyboardEvent::KEY_UP, true, false, 0, tk::Keyboard::BACK));
        EXPECT_FALSE(view->ticketMonitor()->polling());
        application->removeElement(view);
    }
    // The back button: "closeScanCodeView", then the view manager's close.
    {
        const auto view = open();
        int closes = 0;
        view->addEventListener(ScanCodeView::CLOSE_SCAN_CODE_VIEW, rt::Listener::function([&](const rt::EventPtr&) {
                                   ++closes;
                                   // Checked inside the listener, because after the close nobody
                                   // could tell whether the poll had stopped before or after the
                                   // event.
                                   EXPECT_FALSE(view->ticketMonitor()->polling()) << "stopped before the event";
                               }));
        view->btn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
        frame();
        EXPECT_EQ(closes, 1);
        EXPECT_NE(shown(), view.get());
    }
    // A close by the view manager, asked by anybody.
    {
        const auto view = open();
        ASSERT_TRUE(view->ticketMonitor()->polling());
        // The screen's own button takes no part here, so stopping the poll must not depend on its
        // click handler.
        os::ui::Surface::viewManager()->close(rt::toValue(view));
        frame();
        EXPECT_FALSE(view->ticketMonitor()->polling());
    }
    // Destruction.
    {
        const auto view = open();
        application->removeElement(view);
        // The application, this field and the local variable each hold the view. With the end of
        // the block the last of them lets go, so the monitor can only be judged by the requests it
        // no longer sends.
        shownView.reset();
    }
    const int asked = polls.size();
    // Three intervals on the clock alone. A timer left over from one of the four screens would add
    // a request.
    wait(9000);
    EXPECT_EQ(polls.size(), asked) << "no tick after any way out";
}

TEST_F(ScanCodeViewTest, PageButtonsOpenTheSeatMapOfTheCodeOnShowAndTheGame)
{
    codes = {code(QStringLiteral("q1"), QStringLiteral("0")), code(QStringLiteral("q2"), QStringLiteral("0"))};
    const auto view = open();
    page(*view, rt::Value(1));
    const auto first =
        std::dynamic_pointer_cast<ScanCodeItemRenderer>(view->imagePager()->dataGroup()->getElementAt(0));
    ASSERT_TRUE(first);
    first->btnSelectSeat()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    settle();
    frame();
    const auto* seats = dynamic_cast<SeatMapView*>(shown());
    ASSERT_TRUE(seats);
    EXPECT_EQ(seats->data().as<ScanningResult>()->id(), "q2") << "the code on show, whichever row raised it";
    EXPECT_TRUE(view->ticketMonitor()->polling()) << "the poll goes on under the seat map";

    // The seat map is not closed first. The click goes to the row of the screen beneath, and the
    // game opens on top.
    first->btnGame()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    settle();
    frame();
    const auto* game = dynamic_cast<GameView*>(shown());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->uri().toString(), GameView::address(ticket()));
    EXPECT_EQ(GameView::address(ticket()), qiv::vesk::controller::VeskApplicationController::getInstance()->hostName() +
                                               "/jsp/game/game.html?id=t1");
    // The id is encoded as one parameter, so "a&b=c" becomes a%26b%3Dc and cannot add a second
    // one. The section call keeps what follows the question mark.
    EXPECT_EQ(GameView::address(rt::Value(rt::PlainObject::create({{"ID", rt::Value("a&b=c")}}))).section(u'?', 1),
              "id=a%26b%3Dc");
    EXPECT_TRUE(view->ticketMonitor()->polling()) << "and under the game";
}

TEST_F(ScanCodeViewTest, TheSeatMapKeepsOneMarkerAtTheAnsweredPlace)
{
    const auto map = rt::make<SeatMapView>();
    map->setData(code(QStringLiteral("q2"), QStringLiteral("0")));
    map->setNavigation(entry(QStringLiteral("seatMap")));
    application->addElement(map);
    frame();
    // Gives null while the layer is empty, which is the state before the first answer.
    const auto markerOf = [&]() -> tk::IVisualElement* {
        return map->drawLayer()->numElements() ? map->drawLayer()->getElementAt(0).get() : nullptr;
    };
    for (int activation = 0; activation < 3; ++activation) {
        const auto* before = markerOf();
        map->setActive(true);
        // A different object shows that the new answer has arrived. The number of elements could
        // not show it, since it is one before and after.
        EXPECT_TRUE(waitUntil([&] { return markerOf() && markerOf() != before; })) << activation;
        map->setActive(false);
    }
    // After three activations there is still one marker, so each answer replaces the marker and
    // does not add to it.
    ASSERT_EQ(map->drawLayer()->numElements(), 1);
    const auto marker = std::dynamic_pointer_cast<tk::DisplayObject>(map->drawLayer()->getElementAt(0));
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->x(), 40);
    EXPECT_EQ(marker->y(), 150);
    // Each path segment is percent-encoded as UTF-8: 厅 becomes %E5%8E%85 and the space %20, while
    // the slashes stay.
    EXPECT_EQ(map->img()->source().toString(),
              qiv::vesk::controller::VeskApplicationController::getInstance()->fileServer() +
                  "/images/ticket/%E5%8E%85%203/seats.png");

    refuseSeat = true;
    // Differs from the 40 of the marker already drawn, so the check below can tell the kept place
    // from a new one.
    seatX = 90;
    map->setActive(true);
    EXPECT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    EXPECT_EQ(noticeMessages(), QStringList{SeatMapView::UNAVAILABLE});
    ASSERT_EQ(map->drawLayer()->numElements(), 1) << "a fault keeps the marker";
    EXPECT_EQ(std::dynamic_pointer_cast<tk::DisplayObject>(map->drawLayer()->getElementAt(0))->x(), 40);
    EXPECT_FALSE(map->img()->source().isNullish());

    // A question mark or hash in the path is encoded, as it would otherwise begin a query or a
    // fragment. Slashes and dots are left as they are.
    EXPECT_EQ(SeatMapView::mapAddress("http://f/file", "a/../b?c#d"), "http://f/file/a/../b%3Fc%23d");
}

} // namespace

namespace {

// The sample server's seat map is a real picture, and the screening's pages
// are there, where the game and nearby-service addresses lead.
TEST(SampleTicketServer, HasTheSeatMapAndTheScreeningPages)
{
    // A bare registry is enough, because only the picture is read and no call is made.
    devserver::DestinationRegistry registry;
    const devserver::TicketDestination tickets(registry);
    const QImage map = QImage::fromData(tickets.picture(devserver::TicketDestination::PICTURE_FOLDER + "seats.png"));
    // Data that cannot be decoded gives a null image of size 0 by 0, so this check also proves
    // that the picture is readable.
    EXPECT_EQ(map.size(), QSize(360, 210));
    for (const char* page : {"game/game.html", "cricumService.html"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/static/vesk/jsp/") +
                                  QString::fromLatin1(page)))
            << page;
}

} // namespace
