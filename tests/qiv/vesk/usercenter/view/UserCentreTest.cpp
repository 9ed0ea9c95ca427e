// The signed-in user's own screens against the development server: the
// personal centre and its report rows, a report's detail, the reading
// history and the collections, the settings, the personal data form and
// the sign-out.

#include "devserver/BroadcastDestination.h"
#include "devserver/ChannelDestination.h"
#include "devserver/HomeDestination.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/control/form/Form.h"
#include "os/mobile/control/form/FormItemVO.h"
#include "os/ui/Surface.h"
#include "os/ui/collaboration/chat/model/ChatModel.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/control/ToggleSwitch.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/window/Alert.h"
#include "os/zarn/person/view/PersonImageCutView.h"
#include "os/zarn/person/view/PersonImageSelctedView.h"
#include "qiv/vesk/components/PressController.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/core/view/CoreViewTestSupport.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "qiv/vesk/usercenter/action/GetUserOperationsAction.h"
#include "qiv/vesk/usercenter/action/RemoveReadOperationAction.h"
#include "qiv/vesk/usercenter/model/UserCenterModel.h"
#include "qiv/vesk/usercenter/view/NovitySettingItemRenderer.h"
#include "qiv/vesk/usercenter/view/QuitLoginView.h"
#include "qiv/vesk/usercenter/view/ReportDetailView.h"
#include "qiv/vesk/usercenter/view/SettingItemRenderer.h"
#include "qiv/vesk/usercenter/view/SystemSettingView.h"
#include "qiv/vesk/usercenter/view/UserCenterRenderer.h"
#include "qiv/vesk/usercenter/view/UserCenterView.h"
#include "qiv/vesk/usercenter/view/UserCollectionItemRenderer.h"
#include "qiv/vesk/usercenter/view/UserCollectionView.h"
#include "qiv/vesk/usercenter/view/UserForm.h"
#include "qiv/vesk/usercenter/view/UserHistoricalRecordView.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/File.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/popups/Alert.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Label.h"

#include <QDir>

namespace {

using devserver::BroadcastDestination;
using os::ui::security::SecurityManager;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::usercenter::model::UserCenterModel;
namespace view = qiv::vesk::usercenter::view;

// Builds one attachment element. Both places marked %1, the name and the end of the url, take the
// same file name, so "a.png" gives the url /vesk/demo/broadcast/a.png that the row tests expect.
// The description is escaped as 3&quot; because a bare quote would end the attribute; a parser
// hands it back as 3".
QString attachment(const char* name, const char* type)
{
    return QStringLiteral(
               "<attachment name=\"%1\" description=\"3&quot;\" type=\"%2\" url=\"/vesk/demo/broadcast/%1\"/>")
        .arg(QString::fromLatin1(name), QString::fromLatin1(type));
}

// Wraps the given elements in the data/attachments shape the views parse. An empty list would
// still give a well-formed document, which is not the same input as the null QString the "no
// attachment" cases pass.
QString document(const QStringList& attachments)
{
    return QStringLiteral("<data><attachments>") + attachments.join(QString()) +
           QStringLiteral("</attachments></data>");
}

// A report in the raw shape that UserCenterView::reportRow takes: the text under "content" and the
// attachment document, as an unparsed string, under "data".
rt::Value report(const QString& data)
{
    return rt::Value(
        rt::PlainObject::create({{"content", rt::Value(QStringLiteral("路况"))}, {"data", rt::Value(data)}}));
}

// Common fixture: a development server that knows the user demo, the application controller, and
// helpers to open views, act on list rows and read back which server operations were called. Tests
// that need a person call signIn themselves; the report detail tests run without it.
struct UserCentreTest : coreviewtest::CoreViewTest {
    // Fetched in SetUp and let go in TearDown before the base fixture comes down, so the fixture
    // holds no reference to the controller while the rest is dismantled.
    std::shared_ptr<VeskApplicationController> app;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        server.users().setIterations(1);
        // The account key is made of the same three parts signIn passes to login: "user", "qiv"
        // and "demo". Change one side and the login no longer finds its account.
        server.users().add(QStringLiteral("user:qiv/demo"), QStringLiteral("demo"));
        app = VeskApplicationController::getInstance();
    }
    void TearDown() override
    {
        app.reset();
        CoreViewTest::TearDown();
    }
    // Signed in as demo, the person fetched as the app fetches it, the consent question away.
    void signIn()
    {
        // The steps depend on each other: first the login, then the person, then the clean-up. A
        // failed ASSERT here returns from signIn alone; a test body that called it runs on, so the
        // first failure in the output is the one to read.
        const auto security = SecurityManager::getInstance();
        security->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"), QStringLiteral("demo"));
        // The login is answered later, through the event loop, so the handler below has to wait
        // until the session counts as authenticated.
        ASSERT_TRUE(waitUntil([&] { return security->authenticated(); }));
        signInAs(QStringLiteral("demo"));
        app->securityController()->loginHandler();
        ASSERT_TRUE(waitUntil([&] { return !app->userPerson().isNullish(); }));
        // Settling comes before the clearing: an answer still on its way could otherwise bring a
        // pop-up or a recorded call after both had been emptied.
        settle();
        clearPopUps();
        // From here the call record holds just what the test itself causes, which is why tests can
        // expect exact counts such as one LIST call after opening the centre.
        server.destinations().clearCalls();
    }
    // Opens a view of type V with the given data and brings it to the point where its first
    // requests are answered. The caller gets a shared pointer, so the view can still be inspected
    // after another screen covers it or it is closed.
    template <class V>
    std::shared_ptr<V> open(const rt::Value& data = rt::Value::null())
    {
        auto made = rt::make<V>();
        os::ui::Surface::viewManager()->open(rt::toValue(made), os::ui::Surface::applicationTarget(), data);
        frame();
        // Activation follows the first frame, so the view has been through one frame before its
        // activation handler runs. The step after it lets requests started by that handler come
        // back.
        activate(*made);
        step();
        return made;
    }
    // What a navigator does for the view it brings to the top (this application has none).
    static void activate(rt::IEventDispatcher& view)
    {
        view.dispatchEvent(rt::make<rt::Event>(tk::View::VIEW_ACTIVATE));
    }
    // A frame, then whatever the server still has to answer, then a frame for what came.
    void step()
    {
        frame();
        settle();
        frame();
    }
    // The screen on top: the application navigator's active view, else the application's last element.
    rt::Object* top() const
    {
        // The pointer handed out owns nothing. Callers cast it to the type they expect and use it
        // while the view is still open; a different screen on top shows up as a null cast.
        if (const auto navigator = os::ui::Surface::applicationTarget().as<tk::ViewNavigator>())
            return navigator->activeView().get();
        return shown();
    }
    // Counts the recorded calls since the last clearCalls. The match is on the operation name
    // alone, so operations of the same name at two destinations would be added together.
    int calls(const QString& operation)
    {
        int n = 0;
        for (const auto& call : server.destinations().calls())
            n += call.operation == operation;
        return n;
    }
    // Gives the arguments of the first matching call, not the latest. With no such call the list
    // is empty, so indexing [0] needs a call to have been made since the last clearCalls.
    rt::ValueList argumentsOf(const QString& operation)
    {
        for (const auto& call : server.destinations().calls())
            if (call.operation == operation)
                return call.arguments;
        return {};
    }
    // The renderer at an index, cast to R. Null stands for two cases, a list without a data group
    // yet and a renderer of another type, so tests assert the pointer before using it.
    template <class R>
    static std::shared_ptr<R> rowAt(tk::List& list, int index)
    {
        const auto group = list.dataGroup();
        return group ? std::dynamic_pointer_cast<R>(group->getElementAt(index)) : nullptr;
    }
    // Imitates a user's tap. The index is set before the two events go out, so a handler that
    // reads the selection finds the new row, whether it listens for the index change or for the
    // click.
    static void select(tk::List& list, int index)
    {
        list.setSelectedIndex(index);
        list.dispatchEvent(rt::make<tk::IndexChangeEvent>());
        list.dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    }
};

// --- Report rows

TEST_F(UserCentreTest, AReportRowCarriesTheLastPictureAndWhetherItEndsWithAClip)
{
    // Two rules are tried together: the url is that of the last picture, and voiceVisible is true
    // if the very last attachment is a clip. So a.png then b.wav gives a.png and true, b.mp3 then
    // a.jpg gives a.jpg and false, and three pictures give 3.gif. Where no attachment can be read,
    // voiceVisible, url and images are undefined while the row itself still exists.
    const struct {
        const char* what;
        QString data;
        rt::Value voiceVisible;
        QString url;
    } cases[] = {
        {"image, voice", document({attachment("a.png", "png"), attachment("b.wav", "wav")}), rt::Value(true),
         "/vesk/demo/broadcast/a.png"},
        {"voice, image", document({attachment("b.mp3", "mp3"), attachment("a.jpg", "jpg")}), rt::Value(false),
         "/vesk/demo/broadcast/a.jpg"},
        {"three images", document({attachment("1.png", "png"), attachment("2.png", "png"), attachment("3.gif", "gif")}),
         rt::Value(false), "/vesk/demo/broadcast/3.gif"},
        {"no attachment", QString(), rt::Value(), QString()},
        {"malformed", QStringLiteral("<data><attachments><attachment type=\"png\""), rt::Value(), QString()},
        {"an entity the document declares is not expanded",
         QStringLiteral("<!DOCTYPE data [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><data>&x;</data>"), rt::Value(),
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::Value row = view::UserCenterView::reportRow(report(c.data));
        EXPECT_EQ(row.get("content").toString(), "路况");
        EXPECT_EQ(row.get("imageList").toString(), c.data) << "the document goes on unchanged";
        // Strict comparison keeps undefined apart from false: "no attachments" and "ends with a
        // picture" are different answers, and a looser test could let one pass for the other.
        EXPECT_TRUE(row.get("voiceVisible").strictEquals(c.voiceVisible));
        // An undefined url is read as an empty string so that one expectation serves both kinds of
        // case; the check that images is undefined below covers the rest.
        EXPECT_EQ(row.get("url").isUndefined() ? QString() : row.get("url").toString(), c.url);
        if (!c.url.isEmpty()) {
            EXPECT_EQ(row.get("images").get("remoteURI").toString(), c.url);
            // The local side is the same folder for each picture; just the remote address changes
            // with the file.
            EXPECT_EQ(row.get("images").get("localURI").toString(), "/broadcast");
        } else {
            EXPECT_TRUE(row.get("images").isUndefined());
        }
    }
}

// --- Personal centre

TEST_F(UserCentreTest, TheCentreFetchesTheUsersOwnReportsAndOpensTheSelectedOnesDetail)
{
    signIn();
    const auto centre = open<view::UserCenterView>();
    // Waits for either outcome, rows or prompt, because one of them appears once the answer is in.
    // A wrong outcome then fails at the visibility checks below with a clear message instead of as
    // a timeout here.
    ASSERT_TRUE(waitUntil([&] { return centre->list()->visible() || centre->lbl()->visible(); }));
    step();
    EXPECT_EQ(centre->lblAlias()->text(), devserver::PersonDestination::DEMO_NICKNAME);
    ASSERT_EQ(calls(BroadcastDestination::LIST), 1);
    const rt::ValueList sent = argumentsOf(BroadcastDestination::LIST);
    // Asserted because the four lines below index into the list. The request carries a filter
    // object, a null and two zeros, and the filter holds the id of the signed-in person, 7.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].get("personId").toString(), "7");
    EXPECT_TRUE(sent[1].isNull());
    EXPECT_EQ(sent[2].toInt(), 0);
    EXPECT_EQ(sent[3].toInt(), 0);
    ASSERT_TRUE(centre->list()->visible());
    EXPECT_FALSE(centre->lbl()->visible());
    ASSERT_EQ(centre->list()->dataProvider()->length(), 3);
    EXPECT_TRUE(UserCenterModel::getInstance()->broadcastList().isNullish()) << "the centre keeps its rows itself";
    // An audit entry is one string with its parts joined by bars, the screen's title first and the
    // user second. The entry must match as a whole, and on failure the recorded entries are
    // printed.
    EXPECT_TRUE(audits.contains("个人中心|demo|vesk|qiv|column")) << audits.join(u'\n').toStdString();

    // The first and last rows are picked for their different layouts: the voice state puts the
    // label at 12 from the top and 27 from the left, the normal state at 7 from the top with no
    // picture address.
    const auto first = rowAt<view::UserCenterRenderer>(*centre->list(), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rowState(), view::UserCenterRenderer::VOICE_STATE);
    EXPECT_EQ(first->lbl()->top().toNumber(), 12);
    EXPECT_EQ(first->lbl()->left().toNumber(), 27);
    const auto last = rowAt<view::UserCenterRenderer>(*centre->list(), 2);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->rowState(), view::UserCenterRenderer::NORMAL_STATE);
    EXPECT_EQ(last->lbl()->top().toNumber(), 7);
    EXPECT_TRUE(last->imageURL().isEmpty());

    // The middle report has two pictures. reportRow keeps the last one for the row, while the
    // detail view lists both, so this row shows that the detail works from the full document.
    select(*centre->list(), 1);
    step();
    // The cast doubles as the check that selecting the row really opened the detail on top of the
    // centre.
    const auto detail = dynamic_cast<view::ReportDetailView*>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->images()->length(), 2) << "both pictures, though the row showed one";

    // Back from the detail: the same rows, only the audit again.
    activate(*centre);
    step();
    // Still the one call from the first opening: activating a centre that already has its rows
    // does not fetch again, yet it does write a second audit entry.
    EXPECT_EQ(calls(BroadcastDestination::LIST), 1);
    EXPECT_EQ(audits.count("个人中心|demo|vesk|qiv|column"), 2);
}

TEST_F(UserCentreTest, TheCentreShowsTheModelsRowsOrTheEmptyPromptAndSurvivesAFault)
{
    signIn();
    // Rows in the model: shown as they are, nothing fetched.
    UserCenterModel::getInstance()->setBroadcastList(
        rt::Value(rt::Array::of({view::UserCenterView::reportRow(report(QString()))})));
    // Rows found in the model win over a fetch. open has already let the server answer, so a count
    // of zero means no request was made, not that one is still under way.
    auto centre = open<view::UserCenterView>();
    EXPECT_EQ(calls(BroadcastDestination::LIST), 0);
    EXPECT_EQ(centre->list()->dataProvider()->length(), 1);
    // The model is one shared instance, so its list has to go back to null; otherwise the next
    // centre would show that row again and not ask the server.
    UserCenterModel::getInstance()->setBroadcastList(rt::Value::null());

    // No reports, no alias: the prompt and "昵称".
    app->userPerson().set(QStringLiteral("alias"), rt::Value(QString()));
    // Person 7 now has no reports of their own, so the fetch succeeds with an empty list. That is
    // the case that brings up the prompt.
    server.broadcasts().setOwnReports(QStringLiteral("7"), {});
    centre = open<view::UserCenterView>();
    ASSERT_TRUE(waitUntil([&] { return centre->lbl()->visible(); }));
    EXPECT_EQ(centre->lblAlias()->text(), view::UserCenterView::NO_ALIAS);
    EXPECT_EQ(calls(BroadcastDestination::LIST), 1) << "every new centre fetches";
    EXPECT_FALSE(centre->list()->visible());
    // Hidden is not enough: the list must also leave the layout, or its empty space would stay
    // beside the prompt.
    EXPECT_FALSE(centre->list()->includeInLayout());
    EXPECT_TRUE(centre->lbl()->visible());

    // A fault changes nothing and says nothing.
    server.destinations().add(BroadcastDestination::CLIENT_NAME, BroadcastDestination::LIST,
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  // The exception thrown in the destination reaches the client as
                                  // a fault, the same path a real failure in the service takes.
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    clearPopUps();
    // The earlier centre's LIST call is dropped, so that a count of one below can only mean the
    // request of the centre opened next.
    server.destinations().clearCalls();
    centre = open<view::UserCenterView>();
    // A fault leaves nothing on the screen to wait for, so the wait is for the call itself; the
    // step after it gives the fault time to arrive.
    ASSERT_TRUE(waitUntil([&] { return calls(BroadcastDestination::LIST) == 1; }));
    step();
    // List and prompt both stay hidden. This is what tells a fault from an empty answer, where the
    // prompt would show.
    EXPECT_FALSE(centre->list()->visible());
    EXPECT_FALSE(centre->lbl()->visible());
    EXPECT_TRUE(noticeMessages().isEmpty());
}

TEST_F(UserCentreTest, TheServerListsOnlyTheSessionsOwnReports)
{
    signIn();
    // Calls the service directly, without a view, because the centre itself sends just the
    // signed-in person's id and could not ask for someone else's reports.
    auto service = rt::make<os::ui::rpc::Service>(BroadcastDestination::CLIENT_NAME);
    QString outcome;
    const auto ask = [&](const QString& personId) {
        // Emptied before each request, or the wait below would be satisfied at once by the
        // previous answer. If nothing comes back, the string stays empty and matches neither
        // "result" nor "fault".
        outcome.clear();
        const auto filter = rt::Value(rt::PlainObject::create({{"personId", rt::Value(personId)}}));
        service->invoke(BroadcastDestination::LIST, {filter, rt::Value::null(), rt::Value(0), rt::Value(0)})
            ->addOperationListener(rt::Listener::function([&](const rt::EventPtr&) { outcome = "result"; }),
                                   rt::Listener::function([&](const rt::EventPtr&) { outcome = "fault"; }));
        EXPECT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
        return outcome;
    };
    // The session belongs to person 7. The same request with the id 1 must be refused by the
    // server, whatever the client puts in the filter.
    EXPECT_EQ(ask(QStringLiteral("7")), "result");
    EXPECT_EQ(ask(QStringLiteral("1")), "fault");
}

// --- Report detail

TEST_F(UserCentreTest, TheDetailListsPicturesApartFromEveryOtherAttachment)
{
    // The split is by type: pictures go into one list and whatever else is attached into the
    // other, so an mp4 counts among the voices and "JPG" is a picture despite its capitals. A
    // missing or broken document gives two empty lists, not a failure.
    const struct {
        const char* what;
        QString data;
        int images;
        int voices;
    } cases[] = {
        {"two images and a clip",
         document({attachment("a.png", "png"), attachment("b.png", "png"), attachment("c.wav", "wav")}), 2, 1},
        {"a video among the voices", document({attachment("c.mp3", "mp3"), attachment("v.mp4", "mp4")}), 0, 2},
        {"a type in capitals", document({attachment("A.JPG", "JPG")}), 1, 0},
        {"none", QString(), 0, 0},
        {"malformed", QStringLiteral("<data><attachments>"), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row goes through reportRow first, so the detail receives data in the same form as
        // when it is opened from the centre.
        const auto detail = open<view::ReportDetailView>(view::UserCenterView::reportRow(report(c.data)));
        EXPECT_EQ(detail->images()->length(), c.images);
        EXPECT_EQ(detail->voices()->length(), c.voices);
        if (c.voices > 0)
            EXPECT_EQ(detail->voices()->getItemAt(0).get("description").toString(), "3\"");
        // Closed before the next case, so the views do not pile up and the next one opens without
        // its predecessor beneath it.
        os::ui::Surface::viewManager()->close(detail->toValue());
        step();
    }
}

TEST_F(UserCentreTest, ASelectedVoiceRowIsLetGoOnTheNextFrame)
{
    const auto detail = open<view::ReportDetailView>(
        view::UserCenterView::reportRow(report(document({attachment("c.wav", "wav"), attachment("d.wav", "wav")}))));
    detail->attachmentList()->setSelectedIndex(1);
    detail->attachmentList()->dispatchEvent(rt::make<tk::IndexChangeEvent>());
    // The selection must survive the handler and be dropped a frame later. The two checks around
    // the step show that order: 1 at once, then -1. From -1, choosing the same row again is once
    // more a change of index.
    EXPECT_EQ(detail->attachmentList()->selectedIndex(), 1);
    step();
    EXPECT_EQ(detail->attachmentList()->selectedIndex(), -1);
}

// --- History and collections

struct UserRecordsTest : UserCentreTest {
    // The records the server currently holds. The handlers below read it when a call arrives, so a
    // test can assign it after SetUp, and a removal is seen by the next reload.
    QList<rt::Value> listed;
    bool removeFails = false;

    // Makes one record. The same string serves as id and contentId, so the removal, which goes by
    // id, and the reopening, which goes by contentId, can both be checked against it. Operation
    // "5" belongs to the history and "4" to the collections, as the requests of the two views
    // show.
    static rt::Value record(const char* readType, const char* operation, const char* contentId)
    {
        return rt::Value(rt::PlainObject::create({{"id", rt::Value(QString::fromLatin1(contentId))},
                                                  {"readType", rt::Value(QString::fromLatin1(readType))},
                                                  {"operation", rt::Value(QString::fromLatin1(operation))},
                                                  {"contentId", rt::Value(QString::fromLatin1(contentId))},
                                                  {"readtitle", rt::Value(QStringLiteral("城市新闻"))}}));
    }
    void SetUp() override
    {
        UserCentreTest::SetUp();
        // Answers with the whole of listed, whatever operation was asked for. The tests therefore
        // fill it with records that fit the view being opened and check the requested operation
        // separately, through argumentsOf.
        server.destinations().add(devserver::HomeDestination::NAME, QStringLiteral("getReadOperations"),
                                  [this](const rt::ValueList&, devserver::Session&) {
                                      return rt::Value(rt::Array::create(rt::ValueList(listed.begin(), listed.end())));
                                  });
        server.destinations().add(devserver::HomeDestination::NAME, QStringLiteral("removeReadOperation"),
                                  [this](const rt::ValueList& arguments, devserver::Session&) -> rt::Value {
                                      if (removeFails)
                                          throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                            QStringLiteral("down"));
                                      // Removes by the id of the record sent as the first
                                      // argument, so the list request that follows a removal
                                      // really comes back shorter.
                                      listed.removeIf([&](const rt::Value& r) {
                                          return r.get("id").toString() == arguments.front().get("id").toString();
                                      });
                                      return rt::Value(true);
                                  });
        // Signing in comes last: it empties the call record when it ends, so a test starts
        // counting at zero with the handlers already in place.
        signIn();
    }
    // Raises the press event on the row's own press controller instead of holding a pointer down
    // for a time, so the test depends on no timer. A missing row ends this helper, not the test
    // that called it.
    void longPress(tk::List& list, int index)
    {
        const auto row = rowAt<view::UserCollectionItemRenderer>(list, index);
        ASSERT_TRUE(row);
        row->pressController()->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(
            qiv::vesk::components::PressController::PRESS_EVENT,
            rt::Value(rt::PlainObject::create({{"type", rt::Value(QStringLiteral("press"))}}))));
    }
};

TEST_F(UserRecordsTest, ATapReopensTheItemByItsTypeOnlyForTheKnownTypes)
{
    // Each owner answers the item of the id asked for.
    const auto answers = [](const rt::ValueList& arguments, devserver::Session&) {
        // Echoes the requested id back in the item, so one function can stand in for the topic,
        // information and chat destinations.
        return rt::Value(
            rt::PlainObject::create({{"id", arguments.front()}, {"title", rt::Value(QStringLiteral("话题"))}}));
    };
    server.destinations().add(view::UserOperationsView::TOPIC_DESTINATION, view::UserOperationsView::GET_TOPIC,
                              answers);
    server.destinations().add(view::UserOperationsView::INFORMATION_DESTINATION,
                              view::UserOperationsView::GET_INFORMATION, answers);
    server.destinations().add(view::UserOperationsView::CHAT_DESTINATION, view::UserOperationsView::GET_CHAT_INFO,
                              answers);
    // Five records in the order the cases below index them. Types 2 and 3 have an operation of
    // their own, 4 and 5 share getChatInfo, and 9 is a type the view does not know.
    listed = {record("2", "5", "21"), record("3", "5", "31"), record("4", "5", "41"), record("5", "5", "51"),
              record("9", "5", "91")};
    const auto history = open<view::UserHistoricalRecordView>(app->userPerson());
    ASSERT_TRUE(
        waitUntil([&] { return history->list()->dataProvider() && history->list()->dataProvider()->length() == 5; }));
    step();
    ASSERT_EQ(calls(QStringLiteral("getReadOperations")), 1);
    // The history asks for records of operation "5"; the collections send "4" in the next test.
    EXPECT_EQ(argumentsOf(QStringLiteral("getReadOperations"))[0].get("operation").toString(), "5");
    ASSERT_EQ(history->list()->dataProvider()->length(), 5);
    const struct {
        int row;
        const char* operation;
    } cases[] = {{0, "getTopic"}, {1, "getInformation"}, {2, "getChatInfo"}, {3, "getChatInfo"}, {4, nullptr}};
    // The record of calls is emptied for each row, so what is found afterwards belongs to this tap
    // alone. Row 1, for example, is record 31 of type 3 and must lead to getInformation with "31"
    // as its single argument.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        server.destinations().clearCalls();
        select(*history->list(), c.row);
        if (c.operation)
            ASSERT_TRUE(waitUntil([&] { return calls(QString::fromLatin1(c.operation)) == 1; }));
        step();
        const auto& made = server.destinations().calls();
        // Looks for the first call that is neither a reload of the list nor an audit, since both
        // may accompany a tap. For the unknown type the search must come up empty, which catches a
        // request under whatever other name.
        const auto reopening = std::find_if(made.begin(), made.end(), [](const auto& call) {
            return call.operation != u"getReadOperations" && !call.destination.contains(u"audit", Qt::CaseInsensitive);
        });
        if (!c.operation) {
            EXPECT_EQ(reopening, made.end()) << "another type asks nothing";
            continue;
        }
        // The iterator is dereferenced below, so a tap without a request has to stop the test
        // here.
        ASSERT_NE(reopening, made.end());
        EXPECT_EQ(reopening->operation, QString::fromLatin1(c.operation));
        ASSERT_EQ(reopening->arguments.size(), 1u);
        EXPECT_EQ(reopening->arguments[0].toString(), listed[c.row].get("contentId").toString());
    }
}

TEST_F(UserRecordsTest, EachActivationLoadsOnceAndAReopenedPostIsMarkedCollected)
{
    listed = {record("4", "4", "41")};
    const auto collections = open<view::UserCollectionView>(app->userPerson());
    ASSERT_TRUE(waitUntil([&] { return collections->list()->dataProvider() != nullptr; }));
    step();
    EXPECT_EQ(argumentsOf(QStringLiteral("getReadOperations"))[0].get("operation").toString(), "4");
    server.destinations().clearCalls();
    // Two loads in a row, with no frame between them, so the second arrives while the first is
    // still executing and must be dropped. The record was emptied just before, which makes the
    // expected count one and not two.
    collections->load();
    collections->load();
    // Waits on the action itself and not on the rows, because the reloaded list looks the same as
    // the one already shown.
    ASSERT_TRUE(waitUntil([&] { return !collections->listAction()->executing(); }));
    step();
    EXPECT_EQ(calls(QStringLiteral("getReadOperations")), 1) << "no second load while one is out";

    server.destinations().add(devserver::ChannelDestination::CHAT_NAME, QStringLiteral("getChatInfo"),
                              [](const rt::ValueList& arguments, devserver::Session&) {
                                  return rt::Value(rt::PlainObject::create({{"id", arguments.front()}}));
                              });
    server.destinations().clearCalls();
    // The record has type 4, so the tap goes through getChatInfo and ends in the post view. The
    // wait is for that view, which opens once the item has been answered.
    select(*collections->list(), 0);
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<qiv::vesk::selfmedia::view::SelfMediaHtmlView*>(top()); }));
    step();
    const auto post = dynamic_cast<qiv::vesk::selfmedia::view::SelfMediaHtmlView*>(top());
    ASSERT_TRUE(post);
    // The post view has to be told that it was opened from the collections, so that it shows the
    // post as collected.
    EXPECT_TRUE(post->userCollection());
    // Stands for going back from the post. Unlike the personal centre, which keeps its rows, this
    // view asks the server again on activation; the call record was emptied before the tap, so one
    // call is the reload.
    activate(*collections);
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("getReadOperations")) == 1; }));
    step();
    EXPECT_EQ(calls(QStringLiteral("getReadOperations")), 1) << "coming back reloads";
}

TEST_F(UserRecordsTest, ALongPressRemovesACollectionAfterTheQuestionButAsksNothingInTheHistory)
{
    listed = {record("3", "5", "31")};
    const auto history = open<view::UserHistoricalRecordView>(app->userPerson());
    ASSERT_TRUE(
        waitUntil([&] { return history->list()->dataProvider() && history->list()->dataProvider()->length() == 1; }));
    step();
    // The history uses the same row renderer as the collections, but there a long press must not
    // bring up the question.
    longPress(*history->list(), 0);
    EXPECT_TRUE(alerts().empty());
    os::ui::Surface::viewManager()->close(history->toValue());
    step();

    listed = {record("3", "4", "32")};
    const auto collections = open<view::UserCollectionView>(app->userPerson());
    ASSERT_TRUE(waitUntil(
        [&] { return collections->list()->dataProvider() && collections->list()->dataProvider()->length() == 1; }));
    step();
    // NO: nothing.
    longPress(*collections->list(), 0);
    // Asserted, because the lines below index into the alerts and press a button on the last one.
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->message(), view::UserCollectionItemRenderer::CONFIRM_REMOVAL);
    press(*alerts().back(), os::ui::window::Alert::NO_LABEL);
    step();
    // Checked after a full step, so a removal sent in spite of NO would have been recorded by now.
    EXPECT_EQ(calls(QStringLiteral("removeReadOperation")), 0);
    longPress(*collections->list(), 0);
    // OK: removed, the toast, and the list reloaded empty.
    server.destinations().clearCalls();
    press(*alerts().back(), os::ui::window::Alert::OK_LABEL);
    // The rows vanish after the server has dropped the record and the view has asked again, which
    // the counts below confirm with one removal and one reload.
    ASSERT_TRUE(waitUntil([&] { return collections->list()->dataProvider()->length() == 0; }));
    step();
    EXPECT_EQ(calls(QStringLiteral("removeReadOperation")), 1);
    EXPECT_EQ(calls(QStringLiteral("getReadOperations")), 1);
    EXPECT_TRUE(noticeMessages().contains(view::UserCollectionView::REMOVED));
    EXPECT_EQ(collections->list()->dataProvider()->length(), 0);
}

// --- Settings

TEST_F(UserCentreTest, TheSettingsListFourRowsOnlyTheThirdWithASwitchAndAuditTheOpening)
{
    signIn();
    const auto settings = open<view::SystemSettingView>();
    QStringList rows;
    // Id and label are joined to "1:..." so that a single comparison covers the number of rows,
    // their order and their texts.
    for (int i = 0; i < settings->setting()->length(); ++i)
        rows << settings->setting()->getItemAt(i).get("id").toString() + u':' +
                    settings->setting()->getItemAt(i).get("label").toString();
    EXPECT_EQ(rows, (QStringList{"1:修改个人信息", "2:清理缓存", "3:通知", "4:关于"}));
    for (int i = 0; i < 4; ++i) {
        const auto row = rowAt<view::SettingItemRenderer>(*settings->list(), i);
        ASSERT_TRUE(row) << i;
        // The switch renderer is a kind of setting row, so the cast to the base type succeeds for
        // the four of them and this second cast singles out index 2. The index goes into the
        // message to name the failing row.
        EXPECT_EQ(std::dynamic_pointer_cast<view::NovitySettingItemRenderer>(row) != nullptr, i == 2) << i;
        EXPECT_EQ(row->lastRow(), i == 3) << i;
        EXPECT_GE(row->height(), 48) << i;
    }
    EXPECT_TRUE(audits.contains("系统设置|demo|vesk|qiv|column")) << audits.join(u'\n').toStdString();

    // select takes the zero-based position, so 3 is the row with id "4" and 0 the row with id "1",
    // the one that opens the personal data form.
    select(*settings->list(), 3);
    step();
    EXPECT_TRUE(audits.contains("关于Vesk+|demo|vesk|qiv|column"));
    select(*settings->list(), 0);
    step();
    EXPECT_TRUE(dynamic_cast<view::UserForm*>(top()));
}

TEST_F(UserCentreTest, TheSwitchShowsTheStoredFlagSendsEachFlipAndGoesBackOnAFault)
{
    signIn();
    // Only "0" among these values turns the switch off; an unset flag and an unknown value such as
    // "x" both count as on.
    const struct {
        const char* what;
        rt::Value notity;
        bool on;
    } cases[] = {{"unset", rt::Value::null(), true}, {"0", rt::Value("0"), false}, {"x", rt::Value("x"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app->userPerson().set(QStringLiteral("notity"), c.notity);
        // A new renderer is made for each value, after the flag is set on the person, so what is
        // tested is the state it starts with.
        EXPECT_EQ(rt::make<view::NovitySettingItemRenderer>()->ts()->selected(), c.on);
    }

    // Starts from a known "on", so the first flip goes to off and sends "0", and the second,
    // refused one would go back to on.
    app->userPerson().set(QStringLiteral("notity"), rt::Value("1"));
    const auto row = rt::make<view::NovitySettingItemRenderer>();
    const auto flip = [&] {
        row->ts()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
        step();
    };
    flip();
    EXPECT_FALSE(row->ts()->selected());
    EXPECT_EQ(app->userPerson().get("notity").toString(), "0");
    // The server notes the flag as person id and value, so "7:0" is demo switched off. This wait
    // shows that the flip was sent and not just kept on the client.
    ASSERT_TRUE(waitUntil([&] { return server.persons().notifies().contains("7:0"); }));

    server.destinations().add(devserver::PersonDestination::NAME, view::NovitySettingItemRenderer::SAVE_PERSON_NOTIFY,
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    flip();
    // The switch was off, the flip asked for on, and the fault must return it to off. The person's
    // stored flag has to stay "0" as well, or the next renderer would start with a value the
    // server does not have.
    ASSERT_TRUE(waitUntil([&] { return !row->ts()->selected(); })) << "the refused flip goes back";
    EXPECT_EQ(app->userPerson().get("notity").toString(), "0");
}

TEST_F(UserCentreTest, ClearingTheCacheDeletesOnlyTheTemporaryFolderAndTwiceIsHarmless)
{
    signIn();
    const auto files = os::device::Device::fileManager();
    ASSERT_TRUE(files);
    const QString temporary = files->tempDirectory()->nativePath();
    // Creates the folder if it is not there yet; without it the check that it is gone would pass
    // although nothing had been deleted.
    ASSERT_TRUE(QDir().mkpath(temporary));
    const auto settings = open<view::SystemSettingView>();
    // chooseRow takes the row's id and not its position: "2" is the cache row, which select would
    // reach as index 1.
    settings->chooseRow(QStringLiteral("2"));
    EXPECT_FALSE(QDir(temporary).exists());
    // This time there is no folder to delete, and the row must cope with that.
    settings->chooseRow(QStringLiteral("2"));
    EXPECT_FALSE(QDir(temporary).exists());
}

// --- Sign-out

TEST_F(UserCentreTest, SignOutStopsTheInboxAndClearsEverythingOfTheUserCancelNothing)
{
    signIn();
    const auto inbox = os::ui::collaboration::message::MessageController::getInstance();
    // An empty array is not null, so the isNullish checks after the sign-out can tell a cleared
    // model from an untouched one. The chat recorder and the unread counts are set up for the same
    // reason.
    UserCenterModel::getInstance()->setBroadcastList(rt::Value(rt::Array::create()));
    UserCenterModel::getInstance()->setHistoricalRecordList(rt::Value(rt::Array::create()));
    auto& chats = os::ui::collaboration::chat::model::ChatModel::getInstance();
    chats.getUserChatRecorder(QStringLiteral("demo"), QStringLiteral("alice"));
    inbox->setPesonalChatUnReadCount(2);
    inbox->setNotifyMessageUnReadCount(3);

    const auto settings = open<view::SystemSettingView>();
    settings->openQuit();
    step();
    // The overlay is not opened through the view manager; it is placed in the settings view's
    // cover group, so it is looked up there as the first element.
    auto overlay = std::dynamic_pointer_cast<view::QuitLoginView>(
        settings->partAs<tk::Group>(QStringLiteral("coverGroup"))->getElementAt(0));
    ASSERT_TRUE(overlay);
    overlay->backdrop()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    step();
    // Without a parent the overlay has left the cover group, so the next openQuit can again be
    // found at index 0.
    EXPECT_FALSE(overlay->parent());
    EXPECT_FALSE(app->userPerson().isNullish()) << "cancel signs nobody out";
    // The count set above is untouched, so the inbox was not reset either.
    EXPECT_EQ(inbox->pesonalChatUnReadCount(), 2);

    settings->openQuit();
    step();
    // Looked up afresh, since the variable still holds the overlay that was cancelled.
    overlay = std::dynamic_pointer_cast<view::QuitLoginView>(
        settings->partAs<tk::Group>(QStringLiteral("coverGroup"))->getElementAt(0));
    ASSERT_TRUE(overlay);
    overlay->quit();
    // No step lies between quit and these checks: the user's data on the client must be gone by
    // the time quit returns, without waiting for the server.
    EXPECT_TRUE(app->userPerson().isNullish());
    EXPECT_TRUE(UserCenterModel::getInstance()->broadcastList().isNullish());
    EXPECT_TRUE(UserCenterModel::getInstance()->historicalRecordList().isNullish());
    EXPECT_FALSE(inbox->monitoring());
    EXPECT_EQ(inbox->pesonalChatUnReadCount(), 0);
    EXPECT_EQ(inbox->notifyMessageUnReadCount(), 0);
    // The date of the last message goes back to -1 along with the two counts, so nothing of this
    // user's inbox carries over to whoever signs in next.
    EXPECT_EQ(inbox->lastMessageDate(), -1);
    // A missing collection and an empty one both count as cleared.
    EXPECT_TRUE(!chats.getChatRecorders() || chats.getChatRecorders()->isEmpty());
    // The server's side of the sign-out comes later: the session has to end and the logout has to
    // be recorded. The record list is tested for emptiness before last() is called, because last()
    // needs at least one element.
    ASSERT_TRUE(waitUntil([&] {
        return !SecurityManager::getInstance()->authenticated() && !server.persons().records().isEmpty() &&
               server.persons().records().last().operation == u"saveLogoutUserRecord";
    }));
    step();
    EXPECT_EQ(server.persons().records().last().operation, "saveLogoutUserRecord");
}

// --- Personal data

struct UserFormTest : UserCentreTest {
    // The form under test, opened in SetUp after signing in, so it starts out with demo's data.
    std::shared_ptr<view::UserForm> form;

    void SetUp() override
    {
        UserCentreTest::SetUp();
        signIn();
        form = open<view::UserForm>();
    }
    // Finds a form item by name, or gives null if there is none. edit uses the result unchecked,
    // so it must be given one of the five names the form shows.
    std::shared_ptr<os::mobile::control::form::FormItemVO> item(const QString& name) const
    {
        for (const auto& each : form->form()->items())
            if (each->name() == name)
                return each;
        return nullptr;
    }
    // Acts as a user changing one field: the value first, then the form's change event, so the
    // handler already reads the new value. The step at the end lets the save be answered before
    // the test goes on.
    void edit(const QString& name, const QString& value)
    {
        item(name)->setValue(rt::Value(value));
        form->form()->dispatchEvent(
            rt::make<os::kernel::event::ActionEvent>(os::mobile::control::form::Form::FORM_DATA_CHANGE));
        step();
    }
};

TEST_F(UserFormTest, TheFormShowsFiveEditableItemsAndTheSexChoices)
{
    QStringList names;
    for (const auto& each : form->form()->items()) {
        names << each->name();
        EXPECT_TRUE(each->editable()) << each->name().toStdString();
    }
    // The order counts too, since the two lists are compared element by element.
    EXPECT_EQ(names, (QStringList{"alias", "name", "sex", "birthday", "mobile"}));
    // A selection that is not a sequence is counted as 0, so a missing list of choices fails the
    // comparison instead of crashing the test.
    EXPECT_EQ(item("sex")->selection().as<rt::Sequence>() ? item("sex")->selection().as<rt::Sequence>()->length() : 0,
              2);
    EXPECT_EQ(item("alias")->value().toString(), devserver::PersonDestination::DEMO_NICKNAME);
    EXPECT_EQ(calls(QStringLiteral("savePerson")), 0) << "showing sends nothing";
}

TEST_F(UserFormTest, AnEditIsSavedOnceAndOnlyAStoredOneReachesTheSignedInPerson)
{
    edit(QStringLiteral("name"), QStringLiteral("王小明"));
    // The person takes the new name once the server has stored it, so this waits for the answer
    // and not merely for the edit.
    ASSERT_TRUE(waitUntil([&] { return app->userPerson().get("name").toString() == u"王小明"; }));
    step();
    EXPECT_EQ(calls(QStringLiteral("savePerson")), 1);
    EXPECT_EQ(argumentsOf(QStringLiteral("savePerson"))[0].get("name").toString(), "王小明");
    EXPECT_EQ(app->userPerson().get("name").toString(), "王小明");

    // A nickname another person has: "2", the toast, and nothing kept.
    server.persons().person(QStringLiteral("alice")).set(QStringLiteral("alias"), rt::Value(QStringLiteral("爱丽丝")));
    // The server now has this nickname for alice, so demo's save is answered but refused. Unlike
    // the fault further down, this is a normal result with its own message.
    edit(QStringLiteral("alias"), QStringLiteral("爱丽丝"));
    ASSERT_TRUE(waitUntil([&] { return noticeMessages().contains(view::UserForm::NICKNAME_TAKEN); }));
    step();
    EXPECT_TRUE(noticeMessages().contains(view::UserForm::NICKNAME_TAKEN));
    // Both places must still show the old nickname: the signed-in person, which other screens
    // read, and the form item, which held the refused text for a moment.
    EXPECT_EQ(app->userPerson().get("alias").toString(), devserver::PersonDestination::DEMO_NICKNAME);
    EXPECT_EQ(item("alias")->value().toString(), devserver::PersonDestination::DEMO_NICKNAME);

    // A fault: its toast, and the edit goes back too.
    clearPopUps();
    // Replaces the handler for savePerson, so from here on each save in this test ends in a fault.
    server.destinations().add(devserver::PersonDestination::NAME, QStringLiteral("savePerson"),
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    edit(QStringLiteral("mobile"), QStringLiteral("13800000000"));
    ASSERT_TRUE(waitUntil([&] { return noticeMessages().contains(view::UserForm::SAVE_FAILED); }));
    step();
    EXPECT_TRUE(noticeMessages().contains(view::UserForm::SAVE_FAILED));
    // Whether the person had no mobile number or an empty one does not matter here; what counts is
    // that the refused number did not reach it.
    EXPECT_TRUE(app->userPerson().get("mobile").isNullish() || app->userPerson().get("mobile").toString().isEmpty());
    EXPECT_NE(item("mobile")->value().toString(), "13800000000");
}

TEST_F(UserFormTest, TheAvatarMenuCancelledOpensNoCropAndACutRaisesUserIconChanged)
{
    int iconChanges = 0;
    // The event is awaited on the application controller, not on the form, so parts of the
    // application that know nothing of the form can hear of the new picture. A counter is used
    // because the test expects exactly one.
    os::ui::Surface::applicationController()->addEventListener(
        view::UserForm::USER_ICON_CHANGED, rt::Listener::function([&](const rt::EventPtr&) { ++iconChanges; }));
    // The menu and the crop view are both shown inside this group, which is why the two helpers
    // below search its elements by type and not by position.
    const auto cover = form->partAs<tk::Group>(QStringLiteral("coverGroup"));
    ASSERT_TRUE(cover);
    const auto menuShown = [&]() -> std::shared_ptr<os::zarn::person::view::PersonImageSelctedView> {
        for (int i = 0; i < cover->numElements(); ++i)
            if (auto menu =
                    std::dynamic_pointer_cast<os::zarn::person::view::PersonImageSelctedView>(cover->getElementAt(i)))
                return menu;
        return nullptr;
    };
    const auto cropShown = [&]() -> std::shared_ptr<os::zarn::person::view::PersonImageCutView> {
        for (int i = 0; i < cover->numElements(); ++i)
            if (auto cut =
                    std::dynamic_pointer_cast<os::zarn::person::view::PersonImageCutView>(cover->getElementAt(i)))
                return cut;
        return nullptr;
    };
    form->openAvatarMenu();
    step();
    ASSERT_TRUE(menuShown());
    menuShown()->choose(os::zarn::person::view::PersonImageSelctedView::CANCEL);
    step();
    // Cancelling must not lead on to the crop view. The step before this check gives one time to
    // appear.
    EXPECT_FALSE(cropShown());

    form->openAvatarMenu();
    step();
    ASSERT_TRUE(menuShown());
    menuShown()->choose(os::zarn::person::view::PersonImageSelctedView::OPEN_GALLERY);
    step();
    const auto crop = cropShown();
    ASSERT_TRUE(crop);
    // The folder for the cut picture contains the user's name, so it depends on who is signed in.
    EXPECT_EQ(crop->path(), "/demo/demo/");
    // Reports a finished cut without cutting a picture; the form reacts to the event alone. The
    // local pointer keeps the crop view alive while its own handler takes it off the screen.
    crop->dispatchEvent(
        rt::make<os::kernel::event::ActionEvent>(os::zarn::person::view::PersonImageCutView::IMAGE_CUTED));
    step();
    EXPECT_EQ(iconChanges, 1);
    EXPECT_FALSE(cropShown());
}

} // namespace
