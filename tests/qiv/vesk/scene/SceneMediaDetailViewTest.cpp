// The native scene page against the development server's sample topics and
// reports: the tab bar by topic type, reports and comments with the empty
// prompt, the read and collect records, comments and their counts, the
// share record and the font table.

#include "qiv/vesk/scene/SceneMediaDetailView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "devserver/Session.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/ui/control/HtmlTextView.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/rpc/Service.h"
#include "os/zarn/comment/CommentListController.h"
#include "os/zarn/comment/CommentVO.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/comment/view/CommentItemRenderer.h"
#include "qiv/vesk/comment/view/CommentList.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/ReportList.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/events/DataEvent.h"
#include "rt/json/Json.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

#include <cmath>

namespace {

using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::scene::SceneMediaDetailView;

// The page's protected steps, for the test.
class Page : public SceneMediaDetailView {
public:
    using SceneMediaDetailView::fontChosen;
};

// Fixture for the scene page tests. SetUp() loads the sample data and captures read and collect
// records, open() shows a page for a topic, and the small helpers read the page's state. Most
// checks come after a wait because the topic, its reports and its comments arrive in separate
// replies.
struct SceneMediaDetailViewTest : coreviewtest::CoreViewTest {
    QList<rt::Value> records;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        QString error;
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // its sample data.
        ASSERT_TRUE(server.destinations().loadFixtures(
            QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/destinations"), &error))
            << error.toStdString();
        // Registered after the sample data is loaded, so that this handler is the one that
        // answers. It keeps each record for the tests and replies "1", on which the page reports a
        // collect as successful.
        server.destinations().add(QStringLiteral("homeClientServiceRO"), QStringLiteral("saveReadOperations"),
                                  [this](const rt::ValueList& arguments, devserver::Session&) {
                                      records << rt::argumentOr(arguments, 0, rt::Value::null());
                                      return rt::Value(QStringLiteral("1"));
                                  });
    }
    // The title differs from the one the server holds for topic 11, which lets a test see that the
    // fetched topic took its place. The comment count of 2 is the base for the count test.
    static rt::Value topic(const QString& id, const QString& type)
    {
        return rt::Value(rt::PlainObject::create({{"id", rt::Value(id)},
                                                  {"title", rt::Value(QStringLiteral("列表中的标题"))},
                                                  {"topicType", rt::Value(type)},
                                                  {"commentNum", rt::Value(2)}}));
    }
    // The page opened as the scene column opens it, on the column's service.
    std::shared_ptr<Page> open(const rt::Value& item)
    {
        auto page = rt::make<Page>();
        page->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("topicClientServiceRO")));
        // Data and context start as the same record. Once the topic is fetched, data is replaced
        // while context stays the list's item.
        page->setData(item);
        page->setContext(item);
        page->setNavigation(entry(QStringLiteral("detail")));
        page->setPercentWidth(100);
        page->setPercentHeight(100);
        application->addElement(page);
        frame();
        page->setActive(true);
        frame();
        return page;
    }
    // Each entry is the destination followed by the arguments as JSON, for example
    // topicClientServiceRO["11"].
    QStringList calls(const QString& operation)
    {
        QStringList made;
        for (const auto& call : server.destinations().calls())
            if (call.operation == operation)
                made << call.destination + rt::Json::stringify(rt::Value(rt::Array::create(call.arguments)));
        return made;
    }
    // A list that has not received a data provider yet counts as empty.
    static int rows(const tk::List& list) { return list.dataProvider() ? list.dataProvider()->length() : 0; }
    // The index is set before the click, so that whatever handles the tap already finds the new
    // tab selected.
    static void tab(SceneMediaDetailView& page, int index)
    {
        page.commentBar()->setSelectedIndex(index);
        page.commentBar()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    }
    static bool busy(const SceneMediaDetailView& page) { return page.busyIndicatorContainer()->visible(); }
    static bool prompt(const SceneMediaDetailView& page) { return page.emptyCommentPrompt()->visible(); }
    // Has to run before the page opens, because the read record is sent on opening. The alias is
    // set on the person the controller holds.
    void signIn()
    {
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(5), QStringLiteral("alice"), rt::Value("1")));
        VeskApplicationController::getInstance()->userPerson().set("alias", rt::Value(QStringLiteral("alice")));
    }
};

TEST_F(SceneMediaDetailViewTest, AReportTopicOpensOnItsReportsAndTheTabsAskAgain)
{
    auto page = open(topic(QStringLiteral("11"), QStringLiteral("4")));
    ASSERT_TRUE(waitUntil([&] { return rows(*page->reportsList()) == 3; }));
    EXPECT_EQ(calls(QStringLiteral("getTopic")), QStringList{"topicClientServiceRO[\"11\"]"});
    EXPECT_EQ(calls(QStringLiteral("getTopicReportList")), QStringList{"reportClientServiceRO[\"11\",0,0]"});
    // With topic type "4" the reports come first; comments are not requested until their tab is
    // tapped.
    EXPECT_TRUE(calls(QStringLiteral("getComments")).isEmpty());
    // The fetched title, not the one from the list item, so the page's data has been replaced by
    // the server's topic.
    EXPECT_EQ(page->data().get(QStringLiteral("title")).toString(), QStringLiteral("晚高峰东三环积水现场"));
    EXPECT_EQ(page->contentTitleDisplay()->text(), QStringLiteral("晚高峰东三环积水现场"));
    EXPECT_TRUE(page->commentBar()->visible());
    EXPECT_EQ(page->commentBar()->selectedIndex(), SceneMediaDetailView::REPORTS);
    EXPECT_EQ(page->reportList()->length(), 3);
    EXPECT_FALSE(prompt(*page));
    EXPECT_FALSE(busy(*page));

    // The comments tab: the busy overlay until the reply; no comments, the prompt.
    tab(*page, SceneMediaDetailView::COMMENTS);
    // Checked without a wait: the overlay has to be up as soon as the tap is handled.
    EXPECT_TRUE(busy(*page));
    ASSERT_TRUE(waitUntil([&] { return !busy(*page); }));
    EXPECT_EQ(calls(QStringLiteral("getComments")),
              QStringList{"veskCommentClientServiceRO[{\"contentId\":\"11\"},{},0,0]"});
    // Topic 11 has no comments in the sample data, so an empty reply brings up the prompt.
    EXPECT_TRUE(prompt(*page));
    EXPECT_FALSE(page->reportsList()->visible());
    EXPECT_TRUE(page->commentsList()->visible());

    tab(*page, SceneMediaDetailView::REPORTS);
    // The prompt belongs to the comments and goes at the tap, before the reports have been
    // answered.
    EXPECT_FALSE(prompt(*page));
    // Going back to a tab asks the server again, although the reports were already loaded once.
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("getTopicReportList")).size() == 2; }));
    settle();
    EXPECT_EQ(calls(QStringLiteral("getTopicReportList")).back(), "reportClientServiceRO[\"11\",0,0]");
    EXPECT_TRUE(page->reportsList()->visible());
    EXPECT_FALSE(prompt(*page));
}

TEST_F(SceneMediaDetailViewTest, OtherTopicsShowOnlyTheirCommentsInTheCommentList)
{
    // The empty string stands for a topic whose type is null; the condition below turns it into
    // that.
    for (const char* type : {"1", ""}) {
        SCOPED_TRACE(type);
        // Both turns open topic 13, so without clearing, the second would find two comment
        // requests instead of one.
        server.destinations().clearCalls();
        application->removeAllElements();
        auto item = topic(QStringLiteral("13"), QString::fromLatin1(type));
        if (!*type)
            item.set(QStringLiteral("topicType"), rt::Value::null());
        auto page = open(item);
        ASSERT_TRUE(waitUntil([&] { return prompt(*page); }));
        EXPECT_EQ(calls(QStringLiteral("getComments")),
                  QStringList{"veskCommentClientServiceRO[{\"contentId\":\"13\"},{},0,0]"});
        EXPECT_TRUE(calls(QStringLiteral("getTopicReportList")).isEmpty());
        EXPECT_FALSE(page->commentBar()->visible());
        // The bar is hidden but its index still matters: the page has to be on the comments tab
        // for the list to show them.
        EXPECT_EQ(page->commentBar()->selectedIndex(), SceneMediaDetailView::COMMENTS);
    }

    // A comment sent and stored shows in a row of name, time and text.
    auto page = std::dynamic_pointer_cast<SceneMediaDetailView>(application->getElementAt(0));
    page->saveBroadcast(QStringLiteral("灯光很漂亮"), rt::Value::null());
    ASSERT_TRUE(waitUntil([&] { return rows(*page->commentsList()) == 1; }));
    EXPECT_FALSE(prompt(*page));
    // The row exists only after a frame has laid out the new comment.
    frame();
    auto* row = dynamic_cast<qiv::vesk::comment::view::CommentItemRenderer*>(
        page->commentsList()->dataGroup()->getElementAt(0).get());
    ASSERT_TRUE(row);
    // Nobody is signed in, so the comment carries the guest name.
    EXPECT_EQ(row->lblName()->text(), QStringLiteral("游客"));
    EXPECT_EQ(row->lblContent()->text(), QStringLiteral("灯光很漂亮"));
    // The time depends on when the test runs, so only its presence is checked.
    EXPECT_FALSE(row->lblTime()->text().isEmpty());
}

TEST_F(SceneMediaDetailViewTest, NoReportsOrAFailedRequestShowThePrompt)
{
    auto page = open(topic(QStringLiteral("12"), QStringLiteral("4")));
    // Waiting for the request first makes sure that the prompt seen next follows a reports
    // request.
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("getTopicReportList")).size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return prompt(*page); }));
    EXPECT_EQ(rows(*page->reportsList()), 0);
    EXPECT_FALSE(busy(*page));

    // Reports shown stay when a later request fails; the prompt shows.
    application->removeAllElements();
    page = open(topic(QStringLiteral("11"), QStringLiteral("4")));
    ASSERT_TRUE(waitUntil([&] { return rows(*page->reportsList()) == 3; }));
    // The failing handler goes in only after the first reports have arrived, so the page has three
    // rows to keep when the second request fails.
    server.destinations().add(QStringLiteral("reportClientServiceRO"), QStringLiteral("getTopicReportList"),
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    tab(*page, SceneMediaDetailView::REPORTS);
    EXPECT_TRUE(busy(*page));
    ASSERT_TRUE(waitUntil([&] { return prompt(*page); }));
    EXPECT_FALSE(busy(*page));
    // A failed request must not clear the list: the prompt and the old rows are there together.
    EXPECT_EQ(rows(*page->reportsList()), 3);
}

TEST_F(SceneMediaDetailViewTest, AFailedFetchIsToldAndTheOverlayStaysUntilTapped)
{
    // Has to be registered before the page is added, as the page fetches its topic on its own once
    // it is on the stage.
    server.destinations().add(QStringLiteral("topicClientServiceRO"), QStringLiteral("getTopic"),
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    // Built by hand rather than with open(), so that the overlay can be checked after the first
    // frame, without activating the page.
    auto page = rt::make<Page>();
    page->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("topicClientServiceRO")));
    const rt::Value item = topic(QStringLiteral("11"), QStringLiteral("4"));
    page->setData(item);
    page->setContext(item);
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    application->addElement(page);
    frame();
    EXPECT_TRUE(busy(*page)) << "the fetch shows the overlay";
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    EXPECT_EQ(noticeMessages(), QStringList{QStringLiteral("加载详情失败")});
    // The failure is told but the overlay stays; here only the tap below takes it away.
    EXPECT_TRUE(busy(*page));
    // Reports are asked for only after the topic has been fetched, so a failed fetch stops the
    // chain.
    EXPECT_TRUE(calls(QStringLiteral("getTopicReportList")).isEmpty());
    page->busyIndicatorContainer()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(busy(*page));
}

TEST_F(SceneMediaDetailViewTest, SignedInTheTopicGetsOneReadRecordAndACollectIsAnswered)
{
    signIn();
    auto page = open(topic(QStringLiteral("11"), QStringLiteral("4")));
    ASSERT_TRUE(waitUntil([&] { return records.size() == 1; }));
    // Lets the rest of the opening finish, so that a notice wrongly shown for the read record
    // would be caught below.
    settle();
    const rt::Value read = records.front();
    // Operation "5" is the read record and "4", further down, the collect; both go through the
    // same server operation.
    EXPECT_EQ(read.get("operation").toString(), "5");
    EXPECT_EQ(read.get("contentId").toString(), "11");
    EXPECT_EQ(read.get("readtitle").toString(), QStringLiteral("晚高峰东三环积水现场"));
    EXPECT_EQ(read.get("readType").toString(), "2");
    EXPECT_EQ(read.get("readName").toString(), QStringLiteral("热话题"));
    EXPECT_EQ(read.get("icon").toString(), "topic/3.png");
    EXPECT_EQ(read.get("userId").toString(), "5");
    // The read record is saved silently; only the collect gets a notice.
    EXPECT_TRUE(noticeMessages().isEmpty());

    // The read record's save has to end before the tap, so that the two saves do not overlap.
    ASSERT_TRUE(waitUntil([&] { return !page->saveReadOperationsAction()->executing(); }));
    page->collectionBtn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    ASSERT_TRUE(waitUntil([&] { return records.size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    EXPECT_EQ(records.back().get("operation").toString(), "4");
    EXPECT_EQ(noticeMessages(), QStringList{QStringLiteral("收藏成功")});
}

TEST_F(SceneMediaDetailViewTest, ACommentRaisesTheCountOnTheTopicAndOnTheListItem)
{
    const rt::Value item = topic(QStringLiteral("11"), QStringLiteral("4"));
    auto page = open(item);
    ASSERT_TRUE(waitUntil([&] { return rows(*page->reportsList()) == 3; }));
    const rt::Value fetched = page->data();
    // The fetched topic and the list's item are two records here, so each needs its own count
    // raised. Where both are one record, the count goes up once.
    ASSERT_FALSE(fetched.strictEquals(item));

    page->saveBroadcast(QStringLiteral("注意安全"), rt::Value::null());
    // Read straight after sending, while the comment is still the one being saved.
    const auto sent = page->commentListController()->savingComment();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->submitterName(), QStringLiteral("游客"));
    EXPECT_EQ(sent->submitter(), "user");
    EXPECT_EQ(sent->submitterIcon(), "/vesk/user/defaultUserIcon.png");
    EXPECT_EQ(sent->contentId(), "11");
    EXPECT_EQ(fetched.get("commentNum").toInt(), 3);
    // The list item goes from 2 to 3 at once, without waiting for the server's reply, so the list
    // behind the page shows the new count too.
    EXPECT_EQ(item.get("commentNum").toInt(), 3);
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("saveComment")).size() == 1; }));
    // Lets the reply come in before the test ends and its page and server go away.
    settle();
}

TEST_F(SceneMediaDetailViewTest, TheShareRecordNamesTheTopicsPageWithItsIdEncoded)
{
    // The page is never put on the stage: the share record is made from the data alone.
    auto page = rt::make<SceneMediaDetailView>();
    // An unencoded & would end the id at 7 and make x a parameter of its own; encoded, the id
    // travels as 7%26x.
    page->setData(rt::Value(rt::PlainObject::create({{"id", rt::Value(QStringLiteral("7&x"))},
                                                     {"title", rt::Value(QStringLiteral("积水"))},
                                                     {"resTheme", rt::Value(QStringLiteral("topic/3.png"))}})));
    const auto app = VeskApplicationController::getInstance();
    const auto record = page->getShareContent().as<os::sns::share::model::ShareContentVO>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->shareType(), os::sns::share::model::ShareContentVO::WEB_PAGE);
    EXPECT_EQ(record->title(), QStringLiteral("积水"));
    // The topic has no content field here, and the title serves as the text of the share.
    EXPECT_EQ(record->content(), QStringLiteral("积水"));
    EXPECT_EQ(record->pageURL(), app->hostName() + "/jsp/imageText.jsp?id=7%26x");
    // The image path is relative, so the file server and a slash are put in front of it.
    EXPECT_EQ(record->imageURL(), app->fileServer() + "/topic/3.png");
}

TEST_F(SceneMediaDetailViewTest, FontChoicesSetTheSizeAndABodyHeightNeverBelowZero)
{
    // Each row gives a font id, a number of characters and the expected size and height. The
    // height depends on both: for id "2", 250 characters give 250 / 1.7 + 15, about 162.06, while
    // 260 give 260 / 1.3 + 15 = 215. Id "4" with 10 characters stops at 0, and the unlisted id "9"
    // gets size 20 like "4".
    const struct {
        const char* id;
        int characters;
        double size;
        double height;
    } table[] = {{"1", 300, 14, 300 / 1.3 + 15},
                 {"1", 100, 14, 65},
                 {"2", 250, 16, 250 / 1.7 + 15},
                 {"2", 260, 16, 260 / 1.3 + 15},
                 {"3", 251, 18, 236},
                 {"3", 120, 18, 115},
                 {"4", 100, 20, 95},
                 {"4", 10, 20, 0},
                 {"9", 300, 20, 315}};
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.id) + "/" + std::to_string(row.characters));
        const auto choice = SceneMediaDetailView::fontChoice(QString::fromLatin1(row.id), row.characters);
        EXPECT_EQ(choice.size, row.size);
        // The heights come from divisions, so they are compared with a tolerance, while the sizes
        // are whole numbers and must match exactly.
        EXPECT_NEAR(choice.height, row.height, 1e-9);
    }

    // On the page: the body's height by the length of the topic's content.
    auto page = rt::make<Page>();
    // 300 characters with choice "1" give 300 / 1.3 + 15 = 245.77, the first row of the table.
    page->setData(rt::Value(rt::PlainObject::create({{"content", rt::Value(QString(300, u'字'))}})));
    page->fontChosen(QStringLiteral("1"));
    EXPECT_EQ(page->size(), 14);
    EXPECT_NEAR(page->htmlText()->height(), 245.77, 0.01);
}

TEST_F(SceneMediaDetailViewTest, TheBusyOverlayFollowsUploadsAndATapHidesIt)
{
    auto page = open(topic(QStringLiteral("13"), QStringLiteral("1")));
    // The opening requests drive the overlay too, so they have to be over before uploads are
    // tested.
    ASSERT_TRUE(waitUntil([&] { return !calls(QStringLiteral("getComments")).isEmpty(); }));
    settle();
    // Plays the comment input's part: the event's data says whether an upload is running, and the
    // overlay follows it at once.
    const auto upload = [&](bool on) {
        page->commentInput()->dispatchEvent(rt::make<rt::DataEvent>(
            qiv::vesk::comment::view::CommentInput::UPLOAD_STATE_CHANGED, false, false, rt::Value(on)));
    };
    upload(true);
    EXPECT_TRUE(busy(*page));
    upload(false);
    EXPECT_FALSE(busy(*page));
    // Shown directly, with no request or upload behind it, so only the tap can be what hides it.
    page->showBusy();
    page->busyIndicatorContainer()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(busy(*page));
    EXPECT_FALSE(page->webView()) << "the page draws the topic itself";
}

} // namespace
