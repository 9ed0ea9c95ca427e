// The chat channel against the development server's sample posts: the
// column and its row taps, the post page's records, audit, lists, business
// links, share and bridge, the special-topic and related-posts screens,
// and the cinema page.

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/media/WebView.h"
#include "os/mobile/media/WebViewExternal.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/LinkButton.h"
#include "os/zarn/content/ContentList.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/selfmedia/view/RelatedContent.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationContent.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationItemRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationRendererTitle.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaView.h"
#include "qiv/vesk/selfmedia/view/SensitiveListItemRenderer.h"
#include "qiv/vesk/ticket/view/CinemaOrganizationView.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/ClassFactory.h"
#include "rt/json/Json.h"
#include "rt/net/SystemUrlOpener.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/native/StubNativeWebView.h"
#include "tk/text/Label.h"

namespace {

using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::selfmedia::view::SelfMediaHtmlView;
using qiv::vesk::selfmedia::view::SelfMediaInformationItemRenderer;
using qiv::vesk::selfmedia::view::SelfMediaRelatedRenderer;
using qiv::vesk::selfmedia::view::SelfMediaRelatedView;
using qiv::vesk::selfmedia::view::SelfMediaSpecialView;
using qiv::vesk::selfmedia::view::SelfMediaView;
using qiv::vesk::selfmedia::view::SensitiveListItemRenderer;
using qiv::vesk::ticket::view::CinemaOrganizationView;

class RecordingOpener : public rt::SystemUrlOpener {
public:
    // Answering true makes the caller believe the address was opened, although the request goes no
    // further than the list.
    bool openRequest(const rt::HttpRequest& request, const QString&) override
    {
        urls << request.url;
        return true;
    }
    // Addresses in the order they were asked for. One opener serves a whole test, so a test that
    // loops over cases clears the list at the start of each case.
    QStringList urls;
};

// A post page whose comments and circle screens are told, not opened.
class Page : public SelfMediaHtmlView {
    RT_OBJECT
public:
    // The base method is not called, so the name in the list is the only effect of the request.
    void openComments() override { opened << QStringLiteral("comments"); }
    // Unlike openComments, this runs the base handling as well. The id is noted first, so it
    // stands in the list whatever the base then does with the entry.
    void circleTapped(const rt::Value& entry) override
    {
        opened << QStringLiteral("circle ") + entry.get(QStringLiteral("id")).toString();
        SelfMediaHtmlView::circleTapped(entry);
    }
    // Shared by both overrides, so a single comparison checks the order of comment and circle
    // requests together.
    QStringList opened;
};

} // namespace

RT_DEFINE_CLASS(Page, "test.selfmedia::Page", b)
{
    b.base<SelfMediaHtmlView>();
}

namespace {

// Builds the post that most tests open. Entries of extra are set after the defaults, so a key that
// is already there gets the new value and an unknown key is added: with the id "7&x" the result
// still has the title and pictures of p3. A new object is made on each call, so a test may change
// its post freely.
rt::Value post(std::initializer_list<std::pair<QString, rt::Value>> extra = {})
{
    const auto made = rt::PlainObject::create({{"id", rt::Value(QStringLiteral("p3"))},
                                               {"title", rt::Value(QStringLiteral("频道第3期"))},
                                               {"categoryName", rt::Value(QStringLiteral("资讯"))},
                                               {"resIcon", rt::Value(QStringLiteral("images/chat/p3.png"))},
                                               {"resTheme", rt::Value(QStringLiteral("images/chat/p3-share.png"))}});
    for (const auto& [key, value] : extra)
        made->set(key, value);
    return rt::Value(made);
}

// Fixture for the chat channel's screens. It adds a recording URL opener and a changeable answer
// for the circles to the base fixture. Its helpers mount and activate a screen, act on it as a
// user or a loaded web page would, and read back from the server's call log what the screen asked
// for or recorded.
struct SelfMediaTest : coreviewtest::CoreViewTest {
    // Held as a shared pointer, because it is installed as the system's opener while the tests go
    // on reading its list.
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    // What "getPersonGroup" answers.
    rt::Value groups = rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create(
        {{"id", rt::Value(QStringLiteral("c1"))}, {"label", rt::Value(QStringLiteral("影迷私密圈"))}}))}));

    void SetUp() override
    {
        CoreViewTest::SetUp();
        rt::SystemUrlOpener::install(opener);
        // The handler reads the field at the time of each call. A test can therefore assign a new
        // value between two visits of a page, and the next request is answered with it.
        server.destinations().add(QStringLiteral("socialGroupClientServiceRO"), QStringLiteral("getPersonGroup"),
                                  [this](const rt::ValueList&, devserver::Session&) { return groups; });
    }
    // The opener is taken out before the base fixture is torn down, the reverse of SetUp, so that
    // tests running later in the same process do not find it installed.
    void TearDown() override
    {
        rt::SystemUrlOpener::install(nullptr);
        CoreViewTest::TearDown();
    }
    // Picks the calls of one operation from the server's log and gives the arguments of each as
    // JSON text, in call order. A call with the single argument p3 reads ["p3"]. Comparing the
    // whole list thus checks the number of calls, their order and their arguments at once. Calls
    // stay in the log until clearCalls() is used.
    QStringList callsOf(const QString& operation)
    {
        QStringList calls;
        for (const auto& call : server.destinations().calls())
            if (call.operation == operation)
                calls << rt::Json::stringify(rt::Value(rt::Array::create(call.arguments)));
        return calls;
    }
    // A frame and the pending work follow the click, so a screen opened by the tap can be read
    // from shown() as soon as this returns.
    void tap(const std::shared_ptr<tk::DisplayObject>& target)
    {
        target->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
        frame();
        settle();
    }
    // Makes the person with id 7 the current user, and that 7 is what the records later show as
    // their user. The controller is reached through getInstance(), so tests that also check the
    // signed-out state set a null person themselves.
    void signIn()
    {
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(7), QStringLiteral("alice"), rt::Value("1")));
    }
    // Hides the base method of the same name and runs a frame before each check. Conditions that
    // depend on drawing, such as a row renderer being there, can then come true during the wait.
    bool waitUntil(const std::function<bool()>& done)
    {
        return CoreViewTest::waitUntil([&] {
            frame();
            return done();
        });
    }
    // Mounts a screen and makes it active. Data, context, navigation and size are set before the
    // view joins the application, and a frame passes before activation, so the view has all of
    // them when it starts to ask the server. Settings of a particular screen, such as setTag() or
    // setUserCollection(), have to be made by the caller beforehand.
    template <class V>
    std::shared_ptr<V> open(const std::shared_ptr<V>& view, const rt::Value& data)
    {
        view->setData(data);
        view->setContext(data);
        view->setNavigation(entry(QStringLiteral("zuv")));
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        settle();
        return view;
    }
    // Mounts a new column in the same order of steps as open(), but without data or context,
    // because the column fetches its posts itself. It does not wait for the rows; callers wait for
    // the row they need.
    std::shared_ptr<SelfMediaView> column()
    {
        auto view = rt::make<SelfMediaView>();
        view->setNavigation(entry(QStringLiteral("selfMedia")));
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        settle();
        return view;
    }
    // Gives the renderer of one row, or null while the list has no data group or the element is no
    // information renderer. Callers take null as the sign that the rows are still to come, so they
    // ask inside waitUntil() before they use a row.
    static std::shared_ptr<SelfMediaInformationItemRenderer> row(const SelfMediaView& view, int index)
    {
        const auto group = view.contentList()->dataGroup();
        return group ? std::dynamic_pointer_cast<SelfMediaInformationItemRenderer>(group->getElementAt(index))
                     : nullptr;
    }
    // Turns each record into one line of fields joined by bars, for example
    // p3|频道第3期|5|7|images/chat/p3.png|4|zuv|time, so that a failed comparison can be read
    // directly.
    static QStringList records(const QList<rt::Value>& sent)
    {
        QStringList out;
        for (const rt::Value& r : sent) {
            QStringList parts;
            // The order of these keys is the order of the fields in the expected lines of the
            // tests. Adding or moving a key means changing those lines too.
            for (const char* key : {"contentId", "readtitle", "operation", "userId", "icon", "readType", "readName"})
                parts << r.get(QString::fromLatin1(key)).toString();
            // The value of the time is not compared, only whether there is one. Null and undefined
            // both count as no time.
            parts << (r.get(QStringLiteral("operationTime")).isNullish() ? "no time" : "time");
            out << parts.join(u'|');
        }
        return out;
    }
    // Collects the first argument of each saveReadOperations call since the log was last cleared.
    // A call without arguments adds a null, so the number of entries is still the number of calls.
    QList<rt::Value> sentRecords()
    {
        QList<rt::Value> sent;
        for (const auto& call : server.destinations().calls())
            if (call.operation == QLatin1String("saveReadOperations"))
                sent << (call.arguments.empty() ? rt::Value::null() : call.arguments.front());
        return sent;
    }
    // Reaches the stub behind the page's web view, through which a test plays the part of the
    // loaded web page. The plain pointer does not keep the stub alive, so it is fetched again for
    // each use and not stored.
    static tk::StubNativeWebView* native(const SelfMediaHtmlView& view)
    {
        return dynamic_cast<tk::StubNativeWebView*>(view.webView()->nativeView().get());
    }
    // Sends a message as the web page would, as a navigation to a prefixed and encoded address,
    // and lets the reaction finish. Because it settles each time, it does not fit a test that
    // needs two messages in flight together; the collect test navigates the stub itself for that
    // reason.
    void pageSends(const SelfMediaHtmlView& view, const QString& name)
    {
        native(view)->navigateFromPage("tuoba:[WVData]" + os::mobile::media::WebViewExternal::encode({name, {}, {}}));
        settle();
    }
    // Reads from the data provider and not from the renderers, so entries count even if their rows
    // are not drawn. A list without a provider gives the same empty result as a list without
    // entries.
    static QStringList labels(const tk::List& list)
    {
        QStringList out;
        if (const auto items = list.dataProvider())
            for (int i = 0; i < items->length(); ++i)
                out << items->getItemAt(i).get(QStringLiteral("label")).toString();
        return out;
    }
};

TEST_F(SelfMediaTest, TheColumnAsksOnceForItsFirstPageAndShowsTheHeldPostsOnReturn)
{
    const auto view = column();
    ASSERT_TRUE(waitUntil([&] { return row(*view, 0) != nullptr; }));
    // The whole list is compared, so this checks both that there was one request and that its
    // arguments were two empty objects, 0 and 10.
    EXPECT_EQ(callsOf(QStringLiteral("getAllChatV3")), QStringList{"[{},{},0,10]"});
    EXPECT_EQ(view->label(), "zuv");
    EXPECT_EQ(view->destructionPolicy(), "never");
    EXPECT_EQ(audits.filter(QStringLiteral("|vesk|qiv|column")).size(), 1);
    view->setActive(false);
    view->setActive(true);
    // Gives an unwanted second request the time to reach the log before the calls are counted.
    settle();
    EXPECT_EQ(callsOf(QStringLiteral("getAllChatV3")).size(), 1) << "the held posts show again";
}

// Each case mounts a fresh column, taps one part of one row and compares the screen on top before
// and after. The rows come from the development server's sample posts, so the row numbers and
// titles in the table depend on that data.
TEST_F(SelfMediaTest, ARowTapOpensWhatTheTappedElementStandsFor)
{
    struct Case {
        int row;
        const char* target; // "link", "strip", "chip", "body"
        const char* opens;  // the class shown on top after the tap, "" for none
        const char* title;
    };
    // The strip of row 4 opens the cinema and the strip of row 2 opens nothing, so the post behind
    // the row decides as well as the tapped element. Link and chip both lead to the related screen
    // and differ in its title and its tag flag.
    const Case cases[] = {
        {2, "link", "related", "主持人1"},
        {4, "strip", "cinema", "滨江影城"},
        {2, "strip", "", ""},
        {2, "chip", "related", "电影"},
        {2, "body", "post", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " of row " + std::to_string(c.row));
        application->removeAllElements();
        const auto view = column();
        // Row 4 is the highest row used in the table, so this one wait serves all the cases.
        ASSERT_TRUE(waitUntil([&] { return row(*view, 4) != nullptr; }));
        // Taken before the tap, so that a case which opens nothing can be proved by the same
        // object still being on top.
        rt::Object* before = shown();
        const auto r = row(*view, c.row);
        ASSERT_TRUE(r);
        const auto body = r->informationRendererContent();
        std::shared_ptr<tk::DisplayObject> target;
        if (QLatin1String(c.target) == QLatin1String("link"))
            target = body->linkButton();
        else if (QLatin1String(c.target) == QLatin1String("strip"))
            target = std::static_pointer_cast<tk::DisplayObject>(r->iconClick());
        else if (QLatin1String(c.target) == QLatin1String("chip")) {
            // The chips are rows of a list inside the row. The first one is tapped, and its text
            // 电影 is expected as the title of the screen it opens.
            const auto chip =
                std::dynamic_pointer_cast<SensitiveListItemRenderer>(body->list()->dataGroup()->getElementAt(0));
            ASSERT_TRUE(chip);
            target = chip->lbl();
        } else
            target = body->titleLabel();
        tap(target);
        rt::Object* top = shown();
        // An empty name marks a tap without effect, and there is no new screen to look at.
        if (!*c.opens) {
            EXPECT_EQ(top, before);
            continue;
        }
        ASSERT_NE(top, before);
        if (QLatin1String(c.opens) == QLatin1String("related")) {
            const auto* related = dynamic_cast<SelfMediaRelatedView*>(top);
            ASSERT_TRUE(related);
            EXPECT_EQ(related->label(), c.title);
            // The related screen serves tags as well as authors, and this flag tells which. It
            // must be set after a chip and clear after the link.
            EXPECT_EQ(related->tag(), QLatin1String(c.target) == QLatin1String("chip"));
        } else if (QLatin1String(c.opens) == QLatin1String("cinema")) {
            const auto* cinema = dynamic_cast<CinemaOrganizationView*>(top);
            ASSERT_TRUE(cinema);
            EXPECT_EQ(cinema->label(), c.title);
        } else {
            const auto* page = dynamic_cast<SelfMediaHtmlView*>(top);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->data().get(QStringLiteral("id")).toString(), "p3");
            EXPECT_TRUE(page->data().get(QStringLiteral("url")).isNull()) << "the thumbnail has not loaded";
            // The post page works with the column's own service object and not with one of its
            // own.
            EXPECT_EQ(page->service(), view->service());
        }
    }
    // Five columns were created, one for each case, and still a single request went out. The posts
    // therefore outlive the column that fetched them.
    EXPECT_EQ(callsOf(QStringLiteral("getAllChatV3")).size(), 1) << "the column keeps its posts";
}

// Opens the same post once signed out and once signed in. The reading is recorded and the offers
// are asked for in both cases, but the circles only for a signed-in user.
TEST_F(SelfMediaTest, ThePostPageRecordsTheReadingAsksForCirclesAndOffersAndAuditsIt)
{
    // Signed out, the record names 游客 as the user; after signIn() it names 7. The last value is
    // the ending of the audit line: the category 资讯 gives zuv, while 专题zuv gives 专题. The record's
    // own last name stays zuv in both cases.
    const struct {
        bool signedIn;
        const char* category;
        const char* user;
        const char* type;
    } cases[] = {{false, "资讯", "游客", "zuv"}, {true, "专题zuv", "7", "专题"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        // Server log and audits are both emptied, so the counts below belong to this case alone.
        server.destinations().clearCalls();
        audits.clear();
        if (c.signedIn)
            signIn();
        const auto page = open(rt::make<Page>(), post({{"categoryName", rt::Value(QString::fromUtf8(c.category))}}));
        // The offers and the reading record travel in separate requests, so neither one shows that
        // the other has arrived.
        ASSERT_TRUE(waitUntil([&] { return !page->rodTickets().isNull() && !sentRecords().isEmpty(); }));
        settle();
        // The third field tells the operation: 5 for opening the page here, 4 for the collect
        // message in the test further down.
        EXPECT_EQ(records(sentRecords()),
                  QStringList{QStringLiteral("p3|频道第3期|5|%1|images/chat/p3.png|4|zuv|time").arg(c.user)});
        EXPECT_EQ(callsOf(QStringLiteral("getRodTicketList")), QStringList{"[\"p3\"]"});
        EXPECT_EQ(callsOf(QStringLiteral("getPersonGroup")).size(), c.signedIn ? 1 : 0);
        ASSERT_FALSE(audits.isEmpty());
        EXPECT_TRUE(audits.back().endsWith(QStringLiteral("|vesk|qiv|") + QString::fromUtf8(c.type)))
            << audits.back().toStdString();
        EXPECT_TRUE(page->webView()->location().contains(QStringLiteral("/jsp/selfMedia.html?id=p3&uid=")))
            << page->webView()->location().toStdString();
        if (c.signedIn) {
            // Only the signed-in page asks for circles, so only there is an answer to wait for.
            ASSERT_TRUE(waitUntil([&] { return !page->array().isNull(); }));
            // The server answers one circle. The closing entry 其他 is added on the page's side.
            EXPECT_EQ(labels(*page->socialGroupList()), (QStringList{"影迷私密圈", "其他"}));
        } else {
            EXPECT_TRUE(labels(*page->socialGroupList()).isEmpty());
        }
        // The offer follows the entry 商务, which is why another test finds the offer at index 1.
        EXPECT_EQ(labels(*page->businessList()), (QStringList{"商务", "《长河》首映票两张  领取"}));
        application->removeAllElements();
        // The page is removed first and the user reset afterwards, so the next case and later
        // tests start signed out.
        VeskApplicationController::getInstance()->setUserPerson(rt::Value::null());
    }
}

} // namespace

namespace {

// Each case sends the collect message twice and expects at most one record.
TEST_F(SelfMediaTest, CollectWritesOneRecordUnlessReopenedFromTheCollectionsAndOnlyFromTheServersPage)
{
    const auto app = VeskApplicationController::getInstance();
    // The first case is the only one that writes: signed in, not reopened from the collections,
    // and on the server's page. The third case is signed out and comes from the collections too,
    // and the login screen is expected, so the check for a user takes effect before the collection
    // flag.
    const struct {
        bool signedIn;
        bool userCollection;
        bool foreignPage;
        int records;
        bool signInShown;
    } cases[] = {{true, false, false, 1, false},
                 {true, true, false, 0, false},
                 {false, true, false, 0, true},
                 {true, false, true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.signedIn << c.userCollection << c.foreignPage);
        application->removeAllElements();
        app->setUserPerson(rt::Value::null());
        if (c.signedIn)
            signIn();
        const auto page = rt::make<Page>();
        // Set before open(), so the page knows it from its first activation on.
        page->setUserCollection(c.userCollection);
        open(page, post());
        // Opening the page writes a reading record of its own. Waiting for that action to finish
        // before the log is cleared keeps the record out of the count below.
        ASSERT_TRUE(waitUntil([&] { return !page->readOperationsAction()->executing(); }));
        server.destinations().clearCalls();
        if (c.foreignPage) {
            // Path and id look like those of the post's own page, so the messages have to be
            // turned down for the place the page was loaded from.
            native(*page)->loadURL(QStringLiteral("http://127.0.0.1:1/vesk/jsp/selfMedia.html?id=p3"));
            settle();
        }
        // The second while the first is out.
        for (int i = 0; i < 2; ++i)
            native(*page)->navigateFromPage("tuoba:[WVData]" +
                                            os::mobile::media::WebViewExternal::encode({"collect", {}, {}}));
        // Only a case that expects a record can wait for one. In the others, settle() gives an
        // unwanted record the time to appear before the count.
        if (c.records)
            ASSERT_TRUE(waitUntil([&] { return !sentRecords().isEmpty(); }));
        settle();
        const QStringList sent = records(sentRecords());
        // This must end the test on a wrong count, because front() below needs an entry.
        ASSERT_EQ(sent.size(), c.records);
        if (c.records)
            EXPECT_EQ(sent.front(), "p3|频道第3期|4|7|images/chat/p3.png|4|zuv|time");
        // The login screen is one object held by the security controller, so it is recognised by
        // identity.
        EXPECT_EQ(shown() == app->securityController()->loginView().objectPtr(), c.signInShown);
        // A second kind of message shows that a foreign page is refused for more than collecting.
        pageSends(*page, SelfMediaHtmlView::TO_COMMENT_PAGE);
        EXPECT_EQ(page->opened, c.foreignPage ? QStringList{} : QStringList{"comments"});
    }
}

// Taps the business button and then one list entry in each case, and compares what both taps
// together handed to the opener.
TEST_F(SelfMediaTest, TheBusinessButtonAndListOpenOnlyWebAddresses)
{
    // The notice follows linkUrl alone: missing or null brings it, an empty string does not,
    // though that opens nothing either. With linkUrl null, the entry's description is opened
    // instead. The last case has a good linkUrl but an entry other than business, and nothing
    // opens, so the button's tap by itself opens no address.
    const struct {
        rt::Value linkUrl; // undefined: missing
        const char* entryId;
        rt::Value description;
        bool toast;
        const char* opened; // "" none
    } cases[] = {
        {rt::Value(), "business", rt::Value::null(), true, ""},
        {rt::Value::null(), "business", rt::Value(QStringLiteral("https://example.org/d")), true,
         "https://example.org/d"},
        {rt::Value(QString()), "business", rt::Value::null(), false, ""},
        {rt::Value(QStringLiteral("https://example.org/welfare")), "business", rt::Value::null(), false,
         "https://example.org/welfare"},
        {rt::Value(QStringLiteral("javascript:alert(1)")), "business", rt::Value::null(), false, ""},
        {rt::Value(QStringLiteral("https://example.org/welfare")), "comment", rt::Value(QStringLiteral("tel:110")),
         false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.linkUrl.toString().toStdString() << " " << c.entryId);
        application->removeAllElements();
        clearPopUps();
        opener->urls.clear();
        rt::Value data = post();
        // An undefined value is left out and not stored, so the first case tests a missing key and
        // the second a key that holds null.
        if (!c.linkUrl.isUndefined())
            data.set(QStringLiteral("linkUrl"), c.linkUrl);
        const auto page = open(rt::make<Page>(), data);
        tap(page->business());
        // Checked between the two taps, which ties the notice to the button and not to the entry.
        EXPECT_EQ(noticeMessages().contains(SelfMediaHtmlView::NO_WELFARE), c.toast);
        page->businessEntryTapped(rt::Value(rt::PlainObject::create(
            {{"id", rt::Value(QString::fromLatin1(c.entryId))}, {"description", c.description}})));
        EXPECT_EQ(opener->urls, *c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList{});
    }
}

// Takes one page through three visits: the first fills both lists, the second gets null for both,
// the third gets an empty list of circles. The taps on the entries follow.
TEST_F(SelfMediaTest, OffersAndCirclesKeepAnEarlierListAndTheirTapsGoWhereTheEntrySays)
{
    signIn();
    const auto page = open(rt::make<Page>(), post());
    // Both lists have to be filled before the answers change, otherwise there would be nothing to
    // keep.
    ASSERT_TRUE(waitUntil([&] { return !page->rodTickets().isNull() && !page->array().isNull(); }));
    // Answers that are empty or null keep what the page holds.
    server.destinations().add(QStringLiteral("veskChatClientServiceRO"), QStringLiteral("getRodTicketList"),
                              [](const rt::ValueList&, devserver::Session&) { return rt::Value::null(); });
    groups = rt::Value::null();
    // Switching the page off and on stands for leaving and coming back, and makes it ask again.
    page->setActive(false);
    page->setActive(true);
    // The log is not cleared in this test, so the two calls are those of the first and the second
    // visit.
    ASSERT_TRUE(waitUntil([&] { return callsOf(QStringLiteral("getRodTicketList")).size() == 2; }));
    settle();
    EXPECT_EQ(labels(*page->businessList()), (QStringList{"商务", "《长河》首映票两张  领取"}));
    EXPECT_EQ(labels(*page->socialGroupList()), (QStringList{"影迷私密圈", "其他"}));
    // Unlike null, an empty array counts as an answer for the circles: 影迷私密圈 goes, and only the
    // page's own entry 其他 is left.
    groups = rt::Value(rt::Array::create());
    page->setActive(false);
    page->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return labels(*page->socialGroupList()) == QStringList{"其他"}; }));

    // The offer's tap claims it; the reply's message is told whatever its code.
    page->businessEntryTapped(page->businessList()->dataProvider()->getItemAt(1));
    ASSERT_TRUE(waitUntil([&] { return !callsOf(QStringLiteral("saveRodTicketUser")).isEmpty(); }));
    // A claim carries the id of the post and then the id of the offer.
    EXPECT_EQ(callsOf(QStringLiteral("saveRodTicketUser")), QStringList{"[\"p3\",\"o1\"]"});
    ASSERT_TRUE(waitUntil([&] { return noticeMessages().contains(QStringLiteral("请先登录")); }));

    page->circleTapped(rt::Value(rt::PlainObject::create({{"id", rt::Value(QStringLiteral("other"))}})));
    page->circleTapped(rt::Value(rt::PlainObject::create({{"id", rt::Value(QStringLiteral("c1"))}})));
    tap(page->btnComment());
    EXPECT_EQ(page->opened, (QStringList{"circle other", "circle c1", "comments"}));
}

// The id "7&x" holds a character that separates parameters in an address. The link must carry it
// as 7%26x, while the server call must get it unchanged.
TEST_F(SelfMediaTest, TheShareLinkCarriesTheEncodedIdAndTheRowsBitmap)
{
    signIn();
    const auto page = open(rt::make<Page>(), post({{"id", rt::Value(QStringLiteral("7&x"))}}));
    const auto share = page->getShareContent().as<os::sns::share::model::ShareContentVO>();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->pageURL(), VeskApplicationController::getInstance()->hostName() + "/jsp/selfMedia.html?id=7%26x");
    // The picture is taken from resTheme and not from resIcon, which post() fills with p3.png.
    EXPECT_TRUE(share->imageURL().endsWith(QStringLiteral("/images/chat/p3-share.png")));
    EXPECT_EQ(share->title(), "频道第3期");
    // The page was opened directly and not from a row of the column, so there is no loaded picture
    // to pass on.
    EXPECT_TRUE(share->bitmapData().isNullish()) << "no row stored a picture";
    ASSERT_TRUE(waitUntil([&] { return !callsOf(QStringLiteral("getRodTicketList")).isEmpty(); }));
    EXPECT_EQ(callsOf(QStringLiteral("getRodTicketList")).value(0), "[\"7&x\"]");
}

// In the sample data p1 has three sub-topics and p2 has none. Without any, the state stays normal,
// the list is hidden and a notice appears.
TEST_F(SelfMediaTest, ASpecialTopicShowsItsSubTopicsOrTellsThatItHasNone)
{
    const struct {
        const char* id;
        const char* state;
        int children;
        bool toast;
    } cases[] = {{"p1", "result", 3, false}, {"p2", "normal", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        application->removeAllElements();
        clearPopUps();
        server.destinations().clearCalls();
        const auto view = open(rt::make<SelfMediaSpecialView>(), post({{"id", rt::Value(QString::fromLatin1(c.id))}}));
        // The two cases need different signs that the answer was handled: without sub-topics the
        // state does not change, so the notice is awaited instead.
        ASSERT_TRUE(waitUntil([&] {
            return c.toast ? noticeMessages().contains(SelfMediaSpecialView::NO_CHILDREN)
                           : view->currentState() == QLatin1String(c.state);
        }));
        settle();
        EXPECT_EQ(callsOf(SelfMediaSpecialView::GET_CHILDREN), QStringList{QStringLiteral("[\"%1\"]").arg(c.id)});
        EXPECT_EQ(view->currentState(), c.state);
        EXPECT_EQ(view->label(), "专题栏目");
        EXPECT_EQ(view->list()->visible(), c.children > 0);
        // A screen without sub-topics may have no provider at all, which counts as zero here.
        const auto children = view->list()->dataProvider();
        EXPECT_EQ(children ? children->length() : 0, c.children);
        EXPECT_EQ(noticeMessages().contains(SelfMediaSpecialView::NO_CHILDREN), c.toast);
        // The header is tapped in both cases, so it has to work for a topic without sub-topics
        // too.
        tap(view->header());
        const auto* page = dynamic_cast<SelfMediaHtmlView*>(shown());
        ASSERT_TRUE(page) << "the header opens the topic's own post";
        EXPECT_EQ(page->data().get(QStringLiteral("id")).toString(), c.id);
    }
}

TEST_F(SelfMediaTest, RelatedPostsAskByTagOrAuthorOnEveryVisitAndATagTapOpensOnlyTheTag)
{
    // Tags use the upper-case keys ID and CONTENT, unlike posts, and the request is expected to
    // carry the ID, t2.
    const auto tag = rt::Value(rt::PlainObject::create(
        {{"ID", rt::Value(QStringLiteral("t2"))}, {"CONTENT", rt::Value(QStringLiteral("电影"))}}));
    const auto byTag = rt::make<SelfMediaRelatedView>();
    // Set before open(), because the flag decides which of the two requests goes out once the
    // screen is active.
    byTag->setTag(true);
    open(byTag, tag);
    ASSERT_TRUE(waitUntil([&] { return byTag->lstLive()->dataProvider() != nullptr; }));
    EXPECT_EQ(callsOf(QStringLiteral("getChatsByTag")), QStringList{"[\"t2\"]"});
    EXPECT_GT(byTag->lstLive()->dataProvider()->length(), 0);
    byTag->setActive(false);
    byTag->setActive(true);
    // The column keeps its posts on return, but this screen asks again on each activation.
    ASSERT_TRUE(waitUntil([&] { return callsOf(QStringLiteral("getChatsByTag")).size() == 2; }));

    application->removeAllElements();
    // Without the flag the same class takes its data as a post and asks by its creator, here u1.
    const auto byAuthor = open(rt::make<SelfMediaRelatedView>(), post({{"creator", rt::Value(QStringLiteral("u1"))}}));
    ASSERT_TRUE(waitUntil([&] { return byAuthor->lstLive()->dataProvider() != nullptr; }));
    EXPECT_EQ(callsOf(QStringLiteral("getChatsByCreate")), QStringList{"[\"u1\"]"});
    // A provider alone is not enough for a tap. The first row must also have been created, which
    // happens in a later frame.
    ASSERT_TRUE(waitUntil([&] {
        return byAuthor->lstLive()->dataGroup() && byAuthor->lstLive()->dataGroup()->numElements() > 0 &&
               byAuthor->lstLive()->dataGroup()->getElementAt(0);
    }));
    const auto first =
        std::dynamic_pointer_cast<SelfMediaRelatedRenderer>(byAuthor->lstLive()->dataGroup()->getElementAt(0));
    ASSERT_TRUE(first);

    // A tap on the row's tags opens the tag's screen and not the post page.
    tap(first->informationRendererContent()->list());
    const auto* tagged = dynamic_cast<SelfMediaRelatedView*>(shown());
    ASSERT_TRUE(tagged);
    // The new screen has the same class as the one that was tapped, so only the identity shows
    // that a second one was opened.
    EXPECT_NE(tagged, byAuthor.get());
    EXPECT_TRUE(tagged->tag());
    // The expected title is read from the row's own data, so the test does not depend on which
    // post the server lists first.
    const QString firstTag = SensitiveListItemRenderer::tagsOf(first->data())->getItemAt(0).get("CONTENT").toString();
    EXPECT_EQ(tagged->label(), firstTag);

    application->removeAllElements();
    // Puts the list screen back on top with its rows, so the second tap starts from the same row
    // as the first.
    application->addElement(byAuthor);
    frame();
    tap(first->informationRendererContent()->titleLabel());
    const auto* page = dynamic_cast<SelfMediaHtmlView*>(shown());
    ASSERT_TRUE(page) << "any other tap opens the post";
    EXPECT_EQ(page->data().get(QStringLiteral("id")).toString(), first->data().get("id").toString());
}

// The handler answers a cinema for c1, throws for fault and gives an empty array for other codes.
// In the last two cases the screen must keep the name and the link of the post it was opened with.
TEST_F(SelfMediaTest, TheCinemaPageShowsTheFetchedCinemaOrKeepsThePost)
{
    server.destinations().add(
        QStringLiteral("ticketClientServiceRO"), QStringLiteral("getCinemaOrganization"),
        [](const rt::ValueList& arguments, devserver::Session&) -> rt::Value {
            const QString code = arguments.empty() ? QString() : arguments.front().toString();
            if (code == QLatin1String("fault"))
                throw devserver::ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("down"));
            if (code != QLatin1String("c1"))
                return rt::Value(rt::Array::create());
            return rt::Value(rt::Array::of({rt::Value(
                rt::PlainObject::create({{"name", rt::Value(QStringLiteral("滨江影城"))},
                                         {"linkUrl", rt::Value(QStringLiteral("https://example.org/buy"))}}))}));
        });
    const struct {
        const char* code;
        const char* name;
        const char* bought;
    } cases[] = {{"c1", "滨江影城", "https://example.org/buy"},
                 {"none", "频道第3期", "https://example.org/post"},
                 {"fault", "频道第3期", "https://example.org/post"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        application->removeAllElements();
        opener->urls.clear();
        server.destinations().clearCalls();
        const auto view = open(rt::make<CinemaOrganizationView>(),
                               post({{"code", rt::Value(QString::fromLatin1(c.code))},
                                     {"linkUrl", rt::Value(QStringLiteral("https://example.org/post"))}}));
        // For none and fault the expected name is the post's own title, which can be there before
        // any answer. The logged request is therefore awaited as well, and the name is checked
        // again after settle().
        ASSERT_TRUE(waitUntil([&] {
            return !callsOf(CinemaOrganizationView::GET_CINEMA_ORGANIZATION).isEmpty() &&
                   view->nameLabel()->text() == QString::fromUtf8(c.name);
        }));
        settle();
        EXPECT_EQ(callsOf(CinemaOrganizationView::GET_CINEMA_ORGANIZATION),
                  QStringList{QStringLiteral("[\"%1\"]").arg(c.code)});
        EXPECT_EQ(view->nameLabel()->text(), c.name);
        // The opened address shows whether the button follows the fetched cinema or the post.
        tap(view->buyButton());
        EXPECT_EQ(opener->urls, QStringList{c.bought});
    }
}

} // namespace
