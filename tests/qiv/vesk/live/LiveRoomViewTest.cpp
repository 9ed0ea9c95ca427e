// The live room against the development server: which player plays what
// for each system, programme and context, what a reactivation starts
// (nothing while the bar plays), the report merge, the current topic, the
// monitors on deactivation, the back key, sharing signed out and in, and a
// guest's comment.

#include "qiv/vesk/live/LiveRoomView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/sns/share/view/ShareListView.h"
#include "os/ui/Surface.h"
#include "os/ui/action/ServiceAction.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/security/ISecurityManager.h"
#include "os/zarn/comment/CommentVO.h"
#include "qiv/vesk/comment/view/CommentList.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/core/view/ReportList.h"
#include "qiv/vesk/live/ReportMerge.h"
#include "qiv/vesk/live/controller/LiveController.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/json/Json.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/text/Label.h"

namespace {

using os::ui::control::audio::AudioManager;
using os::ui::control::audio::view::AudioPlayerDisplay;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::live::LiveRoomView;

// Builds a programme record whose values are all strings, the "1" and "0" flags included. The two
// addresses differ so that the bar's source tells which was picked: moveUrl on Android, palyUrl on
// iOS. The description doubles as the broadcast date and dateMarking supplies the hour, so
// "2015-09-05" and "07:30-09:00" become date "20150905" and hours "07" in the query for a
// recording.
rt::Value programme(const char* live, const char* backPlay, const char* description = "2015-09-05")
{
    return rt::Value(rt::PlainObject::create({{"id", rt::Value("102")},
                                              {"label", rt::Value(QStringLiteral("交通早高峰"))},
                                              {"description", rt::Value(description)},
                                              {"dateMarking", rt::Value("07:30-09:00")},
                                              {"live", rt::Value(live)},
                                              {"isBackPlay", rt::Value(backPlay)},
                                              {"palyUrl", rt::Value("http://radio/ios.m3u8")},
                                              {"moveUrl", rt::Value("http://radio/other.m3u8")},
                                              {"icon", rt::Value("program/102.png")}}));
}

// Two reports differ in their minute alone, which is padded to two digits: minute 5 gives
// "2026-12-01 07:05:00". The fixed width makes the order of the texts the order of the times; keep
// the minute within 0 to 59.
rt::Value report(const char* id, int minute)
{
    return rt::Value(rt::PlainObject::create(
        {{"id", rt::Value(id)},
         {"commentTime",
          rt::Value(QStringLiteral("2026-12-01 07:%1:00").arg(QString::number(minute).rightJustified(2, u'0')))}}));
}

// Keeps the collection's order, so one comparison checks both which reports are there and how they
// are sorted.
QStringList idsOf(const rt::ArrayCollection& reports)
{
    QStringList ids;
    for (int i = 0; i < reports.length(); ++i)
        ids << reports.getItemAt(i).get(QStringLiteral("id")).toString();
    return ids;
}

// The server's handlers capture the fixture and read these fields when a call arrives, not when
// they are registered. A test therefore changes what the server answers by assigning a field, even
// while a room is open.
struct LiveRoomViewTest : coreviewtest::CoreViewTest {
    // The first argument of each address query as JSON, in the order of arrival; its size tells
    // how often a room asked for a recording.
    QStringList queries;
    bool refuseAddress = false;
    QString address = QStringLiteral("http://radio/back.mp3");
    rt::Value topics = rt::Value(rt::Array::create());
    rt::Value reports = rt::Value(rt::Array::create());
    // What saveComment received, one entry a call. It grows until a test clears it.
    QList<rt::Value> comments;

    void SetUp() override
    {
        // The base class goes first, because the lines below register on its server and write to
        // the persistence manager.
        CoreViewTest::SetUp();
        auto& destinations = server.destinations();
        destinations.add(QStringLiteral("veskProgramClientServiceRO"), QStringLiteral("getNewMoveUrl"),
                         [this](const rt::ValueList& arguments, devserver::Session&) {
                             // The query is noted before the refusal is thrown, so a refused call
                             // still counts. The check for no arguments is needed because front()
                             // on an empty list is undefined.
                             queries << rt::Json::stringify(arguments.empty() ? rt::Value() : arguments.front());
                             if (refuseAddress)
                                 throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("none"));
                             return rt::Value(address);
                         });
        destinations.add(QStringLiteral("veskProgramClientServiceRO"), QStringLiteral("getTopicsByProgramId"),
                         [this](const rt::ValueList&, devserver::Session&) { return topics; });
        destinations.add(QStringLiteral("reportClientServiceRO"), QStringLiteral("getReportList"),
                         [this](const rt::ValueList&, devserver::Session&) { return reports; });
        destinations.add(QStringLiteral("veskCommentClientServiceRO"), QStringLiteral("saveComment"),
                         [this](const rt::ValueList& arguments, devserver::Session&) {
                             comments << (arguments.empty() ? rt::Value() : arguments.front());
                             return rt::Value(rt::PlainObject::create(
                                 {{"resCode", rt::Value("1")}, {"resMessage", rt::Value("评论成功")}}));
                         });
        // The room takes the station from here: this value comes back as "fm":"fm1039" in the
        // address queries.
        os::kernel::Kernel::persistenceManager()->setProperty(LiveRoomView::STATION_CODE, rt::Value("fm1039"));
    }
    // Data, context and navigation are in place before the room joins the application, and a frame
    // passes before it is activated, so activation finds a room that is laid out and knows its
    // programme. The second frame lets the effects of activation show; answers from the server
    // still have to be waited for.
    std::shared_ptr<LiveRoomView> open(const rt::Value& data, const char* type = "today")
    {
        auto room = rt::make<LiveRoomView>();
        room->setData(data);
        room->setContext(rt::Value(rt::PlainObject::create({{"type", rt::Value(type)}})));
        room->setNavigation(entry(QStringLiteral("liveRoom")));
        application->addElement(room);
        frame();
        room->setActive(true);
        frame();
        return room;
    }
    // Puts a person into the application controller and nothing more: there is no session on the
    // server. That is enough for the room's state and a comment's submitter, while sharing is
    // tested with signInOnServer. Nothing here takes the person out again.
    void signIn()
    {
        const auto app = VeskApplicationController::getInstance();
        app->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(5), QStringLiteral("alice"), rt::Value("1")));
        app->userPerson().set("alias", rt::Value(QStringLiteral("alice")));
    }
    // A real sign-in on the server, which the security manager then reports.
    void signInOnServer()
    {
        server.users().setIterations(1);
        server.users().add(QStringLiteral("user:qiv/demo"), QStringLiteral("demo"));
        const auto security = os::ui::Surface::securityManager();
        security->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"), QStringLiteral("demo"));
        // The login is answered later, so the helper waits for the security manager to report it.
        // A failed ASSERT_TRUE leaves this helper alone and not the calling test.
        ASSERT_TRUE(waitUntil([&] { return security->authenticated(); }));
    }
};

// Each row opens a new room and compares the player, the source, the notice, the query and the
// application's flags. A programme on air today plays its own address without a query; a
// recording, or a programme from another context, needs one query first. A bar that is already
// playing or paused gets neither a source nor a query.
TEST_F(LiveRoomViewTest, EachProgrammePlaysOnThePlayerItsSystemAndStateAsk)
{
    // Streaming and Current name the media manager's two players as the audio manager may hold
    // them. Other means neither of these, which includes holding no player.
    enum Player { Streaming, Current, Other };
    const struct {
        const char* name;
        const char* os;
        rt::Value data;
        const char* type;
        QString status;
        Player player;
        QString source;
        QString toast;
        QString query;
    } rows[] = {
        {"on air, Android",
         "android",
         programme("1", "0"),
         "today",
         AudioPlayerDisplay::UNINITIALIZED,
         Streaming,
         "http://radio/other.m3u8",
         {},
         {}},
        {"on air, iOS",
         "ios",
         programme("1", "0"),
         "today",
         AudioPlayerDisplay::UNINITIALIZED,
         Current,
         "http://radio/ios.m3u8",
         {},
         {}},
        {"over, no recording",
         "android",
         programme("0", "0"),
         "today",
         AudioPlayerDisplay::UNINITIALIZED,
         Other,
         {},
         LiveRoomView::NOT_STARTED,
         {}},
        {"over, recorded",
         "android",
         programme("0", "1"),
         "today",
         AudioPlayerDisplay::UNINITIALIZED,
         Other,
         "http://radio/back.mp3",
         {},
         "{\"fm\":\"fm1039\",\"date\":\"20150905\",\"hours\":\"07\"}"},
        {"elsewhere, on air",
         "android",
         programme("1", "0"),
         "history",
         AudioPlayerDisplay::UNINITIALIZED,
         Other,
         "http://radio/back.mp3",
         {},
         "{\"fm\":\"fm1039\",\"date\":\"20150905\",\"hours\":\"07\"}"},
        {"playing", "android", programme("1", "1"), "today", AudioPlayerDisplay::PLAYING, Other, {}, {}, {}},
        {"paused", "ios", programme("0", "1"), "today", AudioPlayerDisplay::PAUSED, Other, {}, {}, {}},
        {"no date",
         "android",
         programme("0", "1", "9/5/2015"),
         "today",
         AudioPlayerDisplay::UNINITIALIZED,
         Other,
         {},
         LiveRoomView::PLAY_FAILED,
         {}},
        {"no address",
         "android",
         programme("0", "1"),
         "today",
         AudioPlayerDisplay::UNINITIALIZED,
         Other,
         {},
         LiveRoomView::PLAY_FAILED,
         "{\"fm\":\"fm1039\",\"date\":\"20150905\",\"hours\":\"07\"}"},
        {"an empty address",
         "ios",
         programme("0", "1"),
         "today",
         AudioPlayerDisplay::UNINITIALIZED,
         Other,
         {},
         LiveRoomView::PLAY_FAILED,
         "{\"fm\":\"fm1039\",\"date\":\"20150905\",\"hours\":\"07\"}"},
    };
    // The controllers and managers outlive a row, so whatever an earlier row left in them is put
    // back before the next room is made.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        runAs(row.os);
        os::kernel::core::Core::setOs(QString::fromLatin1(row.os));
        application->removeAllElements();
        clearPopUps();
        queries.clear();
        // Several rows end in PLAY_FAILED, so the row's name picks the one the server refuses. The
        // "no date" row fails earlier: "9/5/2015" yields no date, and no query is expected at all.
        refuseAddress = row.toast == LiveRoomView::PLAY_FAILED && std::string(row.name) == "no address";
        // Here the server does answer, but with an empty text, which has to end in the same notice
        // as a refusal.
        address = std::string(row.name) == "an empty address" ? QString() : QStringLiteral("http://radio/back.mp3");
        const auto audio = AudioManager::getInstance();
        // Without this a player set by an earlier row would still be held and could satisfy the
        // comparisons below.
        audio->setMediaPlayer(rt::Value::null());
        // The current player is another than the streaming one, so that the two can be told apart.
        const auto media = os::ui::Surface::mediaManager();
        media->setMediaPlayer(media->nativeMediaPlayer());
        const auto app = VeskApplicationController::getInstance();
        // The address and the playing flag are compared at the end of each row. Rows that start
        // nothing expect them empty and false, so they must begin that way.
        app->setPlayURL(QString());
        app->setPlaying(false);

        // The helper open() is not used here because the bar's status must be set before
        // activation: it decides whether the room starts anything.
        auto room = rt::make<LiveRoomView>();
        room->audioPlayerDisplay()->setPlayStatus(row.status);
        room->setData(row.data);
        room->setContext(rt::Value(rt::PlainObject::create({{"type", rt::Value(row.type)}})));
        room->setNavigation(entry(QStringLiteral("liveRoom")));
        application->addElement(room);
        frame();
        room->setActive(true);
        settle();
        // Rows without a query are finished after settle(). The others wait for the sign of their
        // outcome: the expected source if there is one, otherwise a notice.
        if (!row.query.isEmpty())
            ASSERT_TRUE(waitUntil([&] {
                return row.source.isEmpty() ? !noticeMessages().isEmpty()
                                            : room->audioPlayerDisplay()->source().toString() == row.source;
            }));

        const auto held = audio->mediaPlayer();
        // The test for null comes first so that an empty audio manager never equals a player that
        // is missing too. Comparing the result with the expected flag checks both directions: the
        // right player is held, and the wrong one is not.
        EXPECT_EQ(held && held == media->streamingMediaPlayer(), row.player == Streaming);
        EXPECT_EQ(held && held == media->mediaPlayer(), row.player == Current);
        EXPECT_EQ(room->audioPlayerDisplay()->source().isNullish() ? QString()
                                                                   : room->audioPlayerDisplay()->source().toString(),
                  row.source);
        EXPECT_EQ(noticeMessages(), row.toast.isEmpty() ? QStringList() : QStringList{row.toast});
        EXPECT_EQ(queries, row.query.isEmpty() ? QStringList() : QStringList{row.query});
        // The application is told the same address as the bar and counts as playing exactly when
        // there is one; after a failure the address stays empty.
        EXPECT_EQ(app->playURL(), row.source);
        EXPECT_EQ(app->playing(), !row.source.isEmpty());
        // Compares object identity: the metadata must be the very record given to the room, not an
        // equal copy.
        if (!row.source.isEmpty())
            EXPECT_EQ(app->currentPlayerMeta().objectPtr(), row.data.objectPtr());
    }
}

// Uses a recorded programme, because starting it costs one address query: a restart would show as
// a second entry in queries.
TEST_F(LiveRoomViewTest, ARoomActiveAgainWhileItsBarPlaysOrPausesStartsNothing)
{
    runAs("android");
    os::kernel::core::Core::setOs(QStringLiteral("android"));
    const auto room = open(programme("0", "1"));
    // The first start must be complete before the status is changed by hand. A query still out
    // could otherwise deliver its address in the middle of the loop.
    ASSERT_TRUE(waitUntil([&] {
        return queries.size() == 1 && !room->audioPlayerDisplay()->source().isNullish() &&
               room->reportMonitor()->polling();
    }));
    for (const QString& status : {AudioPlayerDisplay::PLAYING, AudioPlayerDisplay::PAUSED}) {
        SCOPED_TRACE(status.toStdString());
        room->audioPlayerDisplay()->setPlayStatus(status);
        room->setActive(false);
        room->setActive(true);
        // Gives a wrongly started query the time to reach the server before the count is compared.
        settle();
        EXPECT_EQ(queries.size(), 1);
    }
    // Leaving stops the monitors and nothing else: the sound goes on.
    room->audioPlayerDisplay()->setPlayStatus(AudioPlayerDisplay::PLAYING);
    // Both monitors must be seen polling before the room is left, otherwise the two checks for a
    // stop would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return room->reportMonitor()->polling(); }));
    ASSERT_TRUE(room->topicMonitor()->polling());
    room->setActive(false);
    EXPECT_FALSE(room->topicMonitor()->polling());
    EXPECT_FALSE(room->reportMonitor()->polling());
    EXPECT_EQ(room->audioPlayerDisplay()->playStatus(), AudioPlayerDisplay::PLAYING);

    // The device's back key stops the bar.
    room->setActive(true);
    room->audioPlayerDisplay()->setPlayStatus(AudioPlayerDisplay::PLAYING);
    // The key goes to the stage and not to the room or the bar, so stopping the bar does not
    // depend on which element has the focus.
    room->stage()->dispatchEvent(
        rt::make<tk::KeyboardEvent>(tk::KeyboardEvent::KEY_UP, true, false, 0, tk::Keyboard::BACK));
    EXPECT_EQ(room->audioPlayerDisplay()->playStatus(), AudioPlayerDisplay::UNINITIALIZED);

    // The bar's own state changes are mirrored into the app's playing flag.
    const auto app = VeskApplicationController::getInstance();
    // From here the bar's own play() and pause() are used instead of setting its status, and the
    // flag is checked in both directions.
    room->audioPlayerDisplay()->play();
    EXPECT_TRUE(app->playing());
    room->audioPlayerDisplay()->pause();
    EXPECT_FALSE(app->playing());

    // The back button stops the bar before the room closes.
    room->audioPlayerDisplay()->play();
    // The bar is playing again before the click, so the uninitialized status and the cleared flag
    // can come only from the button. The frame lets the room close before the shown view is
    // compared.
    room->btn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    frame();
    EXPECT_EQ(room->audioPlayerDisplay()->playStatus(), AudioPlayerDisplay::UNINITIALIZED);
    EXPECT_FALSE(app->playing());
    EXPECT_NE(shown(), room.get());
}

// Follows one load from the tap to the list: the overlay is up at once, the server is asked with
// the programme's id and date, and the answer fills the list and takes the overlay away.
TEST_F(LiveRoomViewTest, TheCommentsTabLoadsTheProgrammesCommentsUnderTheBusyOverlay)
{
    QStringList asked;
    server.destinations().add(QStringLiteral("veskCommentClientServiceRO"), QStringLiteral("getProgramComments"),
                              [&](const rt::ValueList& arguments, devserver::Session&) {
                                  // The whole argument list is written as one array, so the number
                                  // and order of the arguments are checked as well as the filter
                                  // in front.
                                  asked << rt::Json::stringify(rt::Value(rt::Array::create(arguments)));
                                  return rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create(
                                      {{"id", rt::Value("c1")}, {"content", rt::Value(QStringLiteral("好节目"))}}))}));
                              });
    const auto room = open(programme("1", "0"));
    EXPECT_FALSE(room->busyIndicatorContainer()->visible());
    // Setting the index does not stand for a tap by itself: the event is sent by hand, after the
    // index, so that its listeners find the new tab selected.
    room->commentBar()->setSelectedIndex(1);
    room->commentBar()->dispatchEvent(rt::make<rt::Event>(QStringLiteral("itemClick")));
    // No waiting before this check: the overlay has to appear with the tap itself, while the
    // answer is still out.
    EXPECT_TRUE(room->busyIndicatorContainer()->visible());
    ASSERT_TRUE(waitUntil([&] { return !room->busyIndicatorContainer()->visible(); }));
    EXPECT_EQ(asked, QStringList{"[{\"programId\":\"102\",\"date\":\"2015-09-05\"},{},0,0]"});
    ASSERT_TRUE(room->commentsList()->dataProvider());
    EXPECT_EQ(room->commentsList()->dataProvider()->length(), 1);
    EXPECT_TRUE(room->commentsList()->visible());
    EXPECT_FALSE(room->reportsList()->visible());

    // A saved comment brings the comments tab forward.
    room->commentBar()->setSelectedIndex(0);
    room->commentBar()->dispatchEvent(rt::make<rt::Event>(QStringLiteral("itemClick")));
    EXPECT_TRUE(room->reportsList()->visible());
    // The tab changes some time after this call, once the fixture's handler has answered with
    // resCode "1", hence the wait on the selected index.
    room->saveComment(QStringLiteral("赞"), rt::Value::null());
    ASSERT_TRUE(waitUntil([&] { return room->commentBar()->selectedIndex() == 1; }));
    EXPECT_TRUE(room->commentsList()->visible());
}

// First checks mergeReports on its own, then the same merge through the room's monitor. Each case
// starts from b at minute 10 and a at minute 5. An answer of c at 11 and b at 10 gives c, b, a,
// while a report at minute 10 or earlier adds nothing.
TEST_F(LiveRoomViewTest, NewerReportsGoOnTopNewestFirstAndAShownIdIsSkipped)
{
    const struct {
        const char* name;
        QList<rt::Value> answer;
        QStringList shown;
    } cases[] = {
        {"older", {report("o", 1)}, {"b", "a"}},
        {"as old", {report("s", 10)}, {"b", "a"}},
        {"one newer", {report("c", 11), report("b", 10)}, {"c", "b", "a"}},
        {"three newer",
         {report("e", 14), report("d", 13), report("c", 12), report("b", 10)},
         {"e", "d", "c", "b", "a"}},
        {"a repeated id", {report("b", 12)}, {"b", "a"}},
        {"empty", {}, {"b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The merge changes the collection in place, so each case needs a new one.
        const auto shown = rt::ArrayCollection::create(rt::Array::of({report("b", 10), report("a", 5)}));
        qiv::vesk::live::mergeReports(*shown, rt::ValueList(c.answer.begin(), c.answer.end()));
        EXPECT_EQ(idsOf(*shown), c.shown);
    }
    const auto none = rt::ArrayCollection::create();
    qiv::vesk::live::mergeReports(*none, {report("y", 2), report("x", 1)});
    EXPECT_EQ(idsOf(*none), (QStringList{"y", "x"})) << "with nothing shown, the answer as it comes";

    // In the room: the first answer fills the list, the monitor's answers merge into it.
    reports = rt::Value(rt::Array::of({report("b", 10), report("a", 5)}));
    const auto room = open(programme("1", "0"));
    // The first answer must be in and the monitor running before the answer is replaced. Otherwise
    // the first load could pick up the longer list and nothing would be merged.
    ASSERT_TRUE(waitUntil([&] { return room->reportList()->length() == 2 && room->reportMonitor()->polling(); }));
    reports = rt::Value(rt::Array::of({report("d", 13), report("c", 12), report("b", 10)}));
    // One monitor interval. Of the three reports answered, d and c are new and b is already shown,
    // so the length goes from 2 to 4.
    clock.advance(3000);
    ASSERT_TRUE(waitUntil([&] { return room->reportList()->length() == 4; }));
    EXPECT_EQ(idsOf(*room->reportList()), (QStringList{"d", "c", "b", "a"}));
    // The list on screen and the room share one collection, so a merge shows without the data
    // provider being set again.
    EXPECT_EQ(room->reportsList()->dataProvider().get(), room->reportList().get());
}

// The steps build on each other: each one replaces the server's answer, lets one interval pass and
// compares the line. With "the same id" the new title is ignored, because topic 1 is already the
// current one; with "a new id" the first entry of the answer wins.
TEST_F(LiveRoomViewTest, TheTopicMonitorShowsTheTopicCoveredNow)
{
    const auto topic = [](const char* id, const char* title) {
        return rt::Value(rt::PlainObject::create({{"id", rt::Value(id)}, {"title", rt::Value(title)}}));
    };
    const auto room = open(programme("1", "0"));
    const struct {
        const char* name;
        rt::Value answer;
        QString label;
        bool shown;
    } steps[] = {
        {"a topic", rt::Value(rt::Array::of({topic("1", "早高峰")})), QStringLiteral("早高峰"), true},
        {"the same id", rt::Value(rt::Array::of({topic("1", "改了标题")})), QStringLiteral("早高峰"), true},
        {"a new id", rt::Value(rt::Array::of({topic("2", "夜跑"), topic("1", "早高峰")})), QStringLiteral("夜跑"),
         true},
        {"empty", rt::Value(rt::Array::create()), QString(), false},
    };
    int calls = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        topics = step.answer;
        // One call is expected for each step. The server's record is never cleared, so the count
        // is a running total, and an extra call at activation would upset it.
        ++calls;
        clock.advance(3000);
        // Two conditions are needed: the call being recorded shows that the tick asked, and the
        // action being idle again shows that its answer has come back.
        ASSERT_TRUE(waitUntil([&] {
            int asked = 0;
            for (const auto& call : server.destinations().calls())
                asked += call.operation == u"getTopicsByProgramId";
            return asked == calls && !room->topicMonitor()->action()->executing();
        }));
        EXPECT_EQ(room->lblTopic()->text(), step.label);
        EXPECT_EQ(room->topicContainer()->visible(), step.shown);
        // Leaving the layout together with the visibility means that a hidden topic line keeps no
        // empty space.
        EXPECT_EQ(room->topicContainer()->includeInLayout(), step.shown);
        EXPECT_EQ(room->currentTopic().isObject(), step.shown);
    }
}

// The guest comes first and lands on the sign-in screen; after a real sign-in the same call opens
// the share sheet. In both cases the bar is playing beforehand, so its stop is seen.
TEST_F(LiveRoomViewTest, SharingStopsTheBarAndNeedsASignedInUser)
{
    const auto app = VeskApplicationController::getInstance();
    auto room = open(programme("1", "0", "2015-09-05"));
    room->audioPlayerDisplay()->setPlayStatus(AudioPlayerDisplay::PLAYING);
    room->share();
    frame();
    EXPECT_EQ(room->audioPlayerDisplay()->playStatus(), AudioPlayerDisplay::UNINITIALIZED);
    EXPECT_EQ(shown(), app->securityController()->loginView().objectPtr()) << "the sign-in screen";

    application->removeAllElements();
    signInOnServer();
    room = open(programme("1", "0", "2015-09-05 & more"));
    room->audioPlayerDisplay()->setPlayStatus(AudioPlayerDisplay::PLAYING);
    // The id is changed after the room has opened, so its ampersand matters to the shared address
    // alone.
    room->data().set(QStringLiteral("id"), rt::Value("10&2"));
    room->share();
    frame();
    EXPECT_EQ(room->audioPlayerDisplay()->playStatus(), AudioPlayerDisplay::UNINITIALIZED);
    std::shared_ptr<os::sns::share::view::ShareListView> sheet;
    const auto cover = room->coverGroup();
    ASSERT_TRUE(cover);
    // The cover group may hold other elements, so it is searched for the first one that is a share
    // sheet; the loop ends as soon as one is found.
    for (int i = 0; i < cover->numElements() && !sheet; ++i)
        sheet = std::dynamic_pointer_cast<os::sns::share::view::ShareListView>(cover->getElementAt(i));
    ASSERT_TRUE(sheet) << "the share sheet over the room";
    const auto record = sheet->shareContent().as<os::sns::share::model::ShareContentVO>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->shareType(), os::sns::share::model::ShareContentVO::WEB_PAGE);
    EXPECT_EQ(record->title(), QStringLiteral("交通早高峰"));
    // The text carries the whole description, "& more" included, whereas the page address below
    // takes just the date from it.
    EXPECT_EQ(record->content(), QStringLiteral("Corvane    2015-09-05 & more 交通早高峰"));
    // The ampersand of the id is escaped, "10&2" becoming "10%262". Unescaped, it would end the
    // contentId parameter after "10".
    EXPECT_EQ(record->pageURL(),
              app->hostName() + QStringLiteral("/jsp/ContentHtml.jsp?contentId=10%262&date=2015-09-05"));
    // The programme's icon is a relative path, so the file server and a slash are put in front.
    EXPECT_EQ(record->imageURL(), app->fileServer() + QStringLiteral("/program/102.png"));
}

TEST_F(LiveRoomViewTest, ACommentGoesOutWithItsSubmitterOnlyWhenSomeoneIsSignedIn)
{
    // The guest has to come first: signIn() leaves its person in the application controller, and
    // nothing in this loop signs out.
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "guest");
        if (signedIn)
            signIn();
        comments.clear();
        application->removeAllElements();
        // Opened after the sign-in, so the room's state and its login button are judged as they
        // are from the start.
        const auto room = open(programme("1", "0"));
        EXPECT_EQ(room->currentState(), signedIn ? LiveRoomView::LOGIN_STATE : LiveRoomView::UNLOGIN_STATE);
        EXPECT_EQ(room->loginBtn()->visible(), !signedIn);
        room->saveComment(QStringLiteral("路况不错"), rt::Value::null());
        ASSERT_TRUE(waitUntil([&] { return comments.size() == 1; }));
        const rt::Value sent = comments.front();
        EXPECT_EQ(sent.get(QStringLiteral("content")).toString(), QStringLiteral("路况不错"));
        EXPECT_EQ(sent.get(QStringLiteral("contentId")).toString(), "102");
        EXPECT_EQ(sent.get(QStringLiteral("scope")).toString(), "2015-09-05");
        // A guest's comment may have these fields null or empty; for a signed-in user all three
        // must have text. One comparison with the flag covers both.
        for (const char* key : {"submitter", "submitterName", "submitterIcon"}) {
            const rt::Value value = sent.get(QString::fromLatin1(key));
            EXPECT_EQ(!value.isNullish() && !value.toString().isEmpty(), signedIn) << key;
        }
    }
}

} // namespace
