// The content item pages on the stub native view: what each page tells its
// web page for each event, the collect, share and comment records, the
// bridge functions only from the application server's pages, the audit,
// and the font-size panel.

#include "qiv/vesk/core/view/DetailHtmlView.h"

#include "CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "devserver/Session.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/media/WebView.h"
#include "os/mobile/media/WebViewExternal.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/sns/share/view/ShareListView.h"
#include "os/ui/template/flat/ButtonBar.h"
#include "os/zarn/comment/CommentListController.h"
#include "os/zarn/comment/CommentVO.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/core/view/FontSettingView.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "qiv/vesk/scene/SceneMediaHtmlView.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/lists/DataGroup.h"
#include "tk/native/StubNativeWebView.h"

namespace {

using os::mobile::media::WebViewExternal;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::core::view::DetailHtmlView;
using qiv::vesk::core::view::FontSettingView;

// The pages' protected steps, for the test.
template <class P>
class Exposed : public P {
public:
    using P::collectAnswered;
    using P::commentSaved;
};

enum class Kind { Brevant, Topic, Scene };

// Pages run against the test server and a stub native web view: the tests read what a page was
// told from the stub's call log and what the server was told from the collected records.
struct DetailHtmlViewTest : coreviewtest::CoreViewTest {
    // The collect records the server got, and its answer to them.
    QList<rt::Value> collects;
    // Read when a request comes in, so a test may change it beforehand. The answer "1" means
    // collected and brings the toast on the Brevant and topic pages.
    QString collectReply = QStringLiteral("1");

    // Replaces the server's save function with one that keeps the first argument, or null if none
    // came, and returns collectReply. The handler captures the fixture, so it must not be called
    // after the test ends.
    void SetUp() override
    {
        CoreViewTest::SetUp();
        server.destinations().add(QStringLiteral("homeClientServiceRO"), QStringLiteral("saveReadOperations"),
                                  [this](const rt::ValueList& arguments, devserver::Session&) {
                                      collects << rt::argumentOr(arguments, 0, rt::Value::null());
                                      return rt::Value(collectReply);
                                  });
    }
    // Builds the Exposed variant of each page. The event test casts back to exactly these types to
    // reach the protected steps, so a plain page here would make its casts fail.
    static std::shared_ptr<DetailHtmlView> make(Kind kind)
    {
        switch (kind) {
        case Kind::Brevant:
            return rt::make<Exposed<qiv::vesk::rivudezo::RivudezoInformationDetailView>>();
        case Kind::Topic:
            return rt::make<Exposed<qiv::vesk::topic::TopicDetailView>>();
        case Kind::Scene:
            return rt::make<Exposed<qiv::vesk::scene::SceneMediaHtmlView>>();
        }
        return nullptr;
    }
    // The three pictures differ so that a test can tell which one a page picked. Each call returns
    // a new object, which the comment test uses to give a page a context separate from its data.
    static rt::Value item(const QString& id = QStringLiteral("7"))
    {
        return rt::Value(rt::PlainObject::create({{"id", rt::Value(id)},
                                                  {"title", rt::Value(QStringLiteral("城市新闻"))},
                                                  {"icon", rt::Value(QStringLiteral("pic/7.png"))},
                                                  {"resIcon", rt::Value(QStringLiteral("pic/r7.png"))},
                                                  {"resTheme", rt::Value(QStringLiteral("pic/t7.png"))},
                                                  {"commentNum", rt::Value(2)}}));
    }
    // Without a context the data serves as both, so the page then sees one and the same record
    // twice. Data, context and entry are set before the page is added, and it is activated only
    // after a frame has laid it out; the second frame lets the activation take effect.
    std::shared_ptr<DetailHtmlView> show(Kind kind, const rt::Value& data = item(), rt::Value context = {})
    {
        auto view = make(kind);
        view->setData(data);
        view->setContext(context.isUndefined() ? data : context);
        view->setNavigation(entry(QStringLiteral("detail")));
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        return view;
    }
    // The alias is set on the person the controller now holds, so it has to follow
    // setUserPerson(). Records made afterwards carry the id "5" and the name alice.
    void signIn()
    {
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(5), QStringLiteral("alice"), rt::Value("1")));
        VeskApplicationController::getInstance()->userPerson().set("alias", rt::Value(QStringLiteral("alice")));
    }
    // Null if the page has some other native view; callers use the result unchecked, so these
    // tests need the stub platform and a web view that already exists.
    static tk::StubNativeWebView* native(const DetailHtmlView& view)
    {
        return dynamic_cast<tk::StubNativeWebView*>(view.webView()->nativeView().get());
    }
    // Lists, in order, the names of the web page functions the app called since the log was last
    // cleared.
    static QStringList pageCalls(const DetailHtmlView& view)
    {
        static const QString prefix = QStringLiteral("loadURL javascript:WebView.doCall('");
        QStringList methods;
        // A logged call is the prefix, the encoded message and a closing quote and bracket.
        // Removing the prefix and the last two characters leaves the message to decode; ordinary
        // page loads and undecodable texts are skipped.
        for (const QString& call : native(view)->calls())
            if (call.startsWith(prefix))
                if (const auto message = WebViewExternal::decode(call.mid(prefix.size()).chopped(2)))
                    methods << message->method;
        return methods;
    }
    // The web page calls the app function `name`.
    void pageSends(const DetailHtmlView& view, const QString& name)
    {
        native(view)->navigateFromPage("tuoba:[WVData]" + WebViewExternal::encode({name, {}, {}}));
        settle();
    }
    // A template because the panel may sit in the application or in a page's cover group. It
    // searches from the top down, so the newest panel is found first, and gives null if there is
    // none.
    template <class G>
    static std::shared_ptr<FontSettingView> panelIn(G& group)
    {
        for (int i = group.numElements() - 1; i >= 0; --i)
            if (auto panel = std::dynamic_pointer_cast<FontSettingView>(group.getElementAt(i)))
                return panel;
        return nullptr;
    }
    // Looks only in the page's cover layer; null means that no share sheet is open there.
    static std::shared_ptr<os::sns::share::view::ShareListView> sheetIn(const DetailHtmlView& view)
    {
        const auto cover = view.coverGroup();
        for (int i = cover->numElements() - 1; i >= 0; --i)
            if (auto sheet = std::dynamic_pointer_cast<os::sns::share::view::ShareListView>(cover->getElementAt(i)))
                return sheet;
        return nullptr;
    }
    // The Brevant page opens its panel over the whole application, the other two inside their
    // cover group, so the search has to follow the kind.
    std::shared_ptr<FontSettingView> openPanel(DetailHtmlView& view, Kind kind)
    {
        view.educationClick();
        settle();
        frame();

        return kind == Kind::Brevant ? panelIn(*application) : panelIn(*view.coverGroup());
    }
};

QString name(Kind kind)
{
    return kind == Kind::Brevant ? "Brevant" : kind == Kind::Topic ? "topic" : "scene";
}

TEST_F(DetailHtmlViewTest, EachEventTellsEachPageWhatItsPageNeeds)
{
    struct Row {
        Kind kind;
        QString event;
        QStringList calls;
        QStringList toasts;
    };
    const QStringList none;
    const QStringList collected{DetailHtmlView::COLLECTED};
    // The last character of a collect or font event is its argument: "font 3" sends the choice
    // with id "3" and expects bigFont. The scene page passes both collect answers to its web page
    // and shows no toast, while the others show a toast for "1" only. The unknown size 9 ends up
    // as the largest font.
    const std::vector<Row> rows{
        {Kind::Brevant, "collect 1", none, collected},
        {Kind::Brevant, "collect 0", none, none},
        {Kind::Topic, "collect 1", none, collected},
        {Kind::Topic, "collect 0", none, none},
        {Kind::Scene, "collect 1", {"collectHandler"}, none},
        {Kind::Scene, "collect 0", {"collectHandler"}, none},
        {Kind::Brevant, "font 1", {"smallFont"}, none},
        {Kind::Brevant, "font 2", {"theFont"}, none},
        {Kind::Topic, "font 3", {"bigFont"}, none},
        {Kind::Scene, "font 4", {"oversizedFont"}, none},
        {Kind::Brevant, "font 9", {"oversizedFont"}, none},
        {Kind::Brevant, "saved", {"refreshcomments"}, none},
        {Kind::Topic, "saved", {"refreshcomments"}, none},
        {Kind::Scene, "saved", {"commentSuccess"}, none},
        {Kind::Brevant, "panel closed", {"closeView"}, none},
        {Kind::Topic, "panel closed", none, none},
        {Kind::Scene, "panel closed", {"closeView"}, none},
        {Kind::Brevant, "deactivated", {"closeView"}, none},
        {Kind::Topic, "deactivated", none, none},
        {Kind::Scene, "deactivated", none, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((name(row.kind) + " / " + row.event).toStdString());
        // Pages and toasts of the row before would otherwise still be there, and noticeMessages()
        // would report them again.
        application->removeAllElements();
        clearPopUps();
        const auto view = show(row.kind);
        ASSERT_TRUE(view->webView());
        std::shared_ptr<FontSettingView> panel;
        // Opened before the log is cleared, so that whatever opening the panel tells the page is
        // not counted as the answer to the event.
        if (row.event.startsWith("font") || row.event == "panel closed") {
            panel = openPanel(*view, row.kind);
            ASSERT_TRUE(panel);
        }
        native(*view)->clearCalls();
        if (row.event.startsWith("collect")) {
            // Exposed makes the step public separately for each page type, so the page must be
            // cast to its own type before the call. The last branch can only be the scene page.
            auto* page = dynamic_cast<Exposed<qiv::vesk::rivudezo::RivudezoInformationDetailView>*>(view.get());
            if (page)
                page->collectAnswered(rt::Value(row.event.back()));
            else if (auto* topic = dynamic_cast<Exposed<qiv::vesk::topic::TopicDetailView>*>(view.get()))
                topic->collectAnswered(rt::Value(row.event.back()));
            else
                dynamic_cast<Exposed<qiv::vesk::scene::SceneMediaHtmlView>*>(view.get())
                    ->collectAnswered(rt::Value(row.event.back()));
        } else if (row.event.startsWith("font")) {
            // Same shape as the panel's own choice: an object whose id selects the font function.
            const auto choice = rt::PlainObject::create({{"id", rt::Value(row.event.back())}});
            panel->dispatchEvent(
                rt::make<os::kernel::event::ActionEvent>(FontSettingView::BUTTON_BAR_CLICK, rt::Value(choice)));
        } else if (row.event == "saved") {
            // Raised straight on the controller, so the page's reaction is tested without a save
            // on the server.
            view->commentListController()->dispatchEvent(
                rt::make<rt::Event>(os::zarn::comment::CommentListController::SAVE_COMMENT_RESULT));
        } else if (row.event == "panel closed") {
            // A tap beside the panel is what closes it.
            panel->backdrop()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
        } else if (row.event == "deactivated") {
            // Only the Brevant page tells its web page to close its view at this point; the topic
            // and scene pages stay silent.
            view->setActive(false);
        }
        settle();
        EXPECT_EQ(pageCalls(*view), row.calls);
        EXPECT_EQ(noticeMessages(), row.toasts);
        // A panel without a stage has been removed from display, which is how closing shows from
        // outside.
        if (panel && row.event == "panel closed")
            EXPECT_FALSE(panel->stage()) << "the panel closed itself";
        if (panel && row.event.startsWith("font"))
            EXPECT_TRUE(panel->stage()) << "a choice leaves the panel open";
    }
}

// Also checks what differs by page: the scene record uses resIcon and has no operation time, and
// the Brevant record has a read type and name of its own.
TEST_F(DetailHtmlViewTest, CollectRecordsFollowThePageAndTwoTapsSendOne)
{
    signIn();
    struct Row {
        Kind kind;
        QString readType, readName, icon;
        bool timed;
    };
    for (const Row& row : std::vector<Row>{{Kind::Brevant, "3", "Brevant", "pic/7.png", true},
                                           {Kind::Topic, "2", "热话题", "pic/7.png", true},
                                           {Kind::Scene, "2", "热话题", "pic/r7.png", false}}) {
        SCOPED_TRACE(name(row.kind).toStdString());
        collects.clear();
        const auto view = show(row.kind);
        native(*view)->clearCalls();
        // Two taps before the reply.
        native(*view)->navigateFromPage("tuoba:[WVData]" + WebViewExternal::encode({DetailHtmlView::COLLECT, {}, {}}));
        // Sent without settling after the first, so the save is still running when this tap
        // arrives and the page must ignore it.
        native(*view)->navigateFromPage("tuoba:[WVData]" + WebViewExternal::encode({DetailHtmlView::COLLECT, {}, {}}));
        // Waits until the action is idle; a second record would have to be in the list by then for
        // the size check to see it.
        ASSERT_TRUE(waitUntil([&] { return !view->saveReadOperationsAction()->executing(); }));
        settle();
        ASSERT_EQ(collects.size(), 1) << "the second tap, before the reply, sends nothing";
        const rt::Value first = collects[0];
        ASSERT_TRUE(first.isObject());
        EXPECT_EQ(first.get("contentId").toString(), "7");
        EXPECT_EQ(first.get("readtitle").toString(), "城市新闻");
        EXPECT_EQ(first.get("operation").toString(), "4");
        EXPECT_EQ(first.get("userId").toString(), "5");
        EXPECT_EQ(first.get("icon").toString(), row.icon);
        EXPECT_EQ(first.get("readType").toString(), row.readType);
        EXPECT_EQ(first.get("readName").toString(), row.readName);
        EXPECT_EQ(!first.get("operationTime").isNullish(), row.timed);
        ASSERT_TRUE(waitUntil([&] { return !view->saveReadOperationsAction()->executing(); }));
        // The same answer "1" surfaces in two ways: the scene page forwards it to its web page,
        // the others raise the toast.
        if (row.kind == Kind::Scene)
            EXPECT_EQ(pageCalls(*view), QStringList{"collectHandler"});
        else
            EXPECT_EQ(noticeMessages(), QStringList{DetailHtmlView::COLLECTED}) << "the server answered \"1\"";
        clearPopUps();
        application->removeAllElements();
    }
}

// Runs every page with both functions. The screen on top must be the security controller's own
// login view, the same object each time and not a new one.
TEST_F(DetailHtmlViewTest, SignedOutCollectAndShareOpenSignInAndSendNothing)
{
    const auto app = VeskApplicationController::getInstance();
    for (const Kind kind : {Kind::Brevant, Kind::Topic, Kind::Scene})
        for (const QString& function : {DetailHtmlView::COLLECT, DetailHtmlView::SHARE}) {
            SCOPED_TRACE((name(kind) + " " + function).toStdString());
            application->removeAllElements();
            const auto view = show(kind);
            pageSends(*view, function);
            frame();
            EXPECT_EQ(shown(), app->securityController()->loginView().objectPtr());
            EXPECT_TRUE(collects.isEmpty());
            // The busy overlay is always in the cover group, so a count of 1 means nothing was
            // added; a share sheet would make it 2.
            EXPECT_EQ(view->coverGroup()->numElements(), 1) << "only the busy overlay: no share sheet";
        }
}

// Signed in on purpose: the sign-in step cannot be what stops the calls, so only the page's
// address can.
TEST_F(DetailHtmlViewTest, OnlyTheApplicationServersPagesMayCollectOrShare)
{
    signIn();
    const auto view = show(Kind::Brevant);
    // One address on another port, one on the right server outside the application's path, and one
    // whose path merely begins with the same letters. The last requires the path to be matched up
    // to its slash and not as a bare prefix.
    for (const QString& elsewhere : {QStringLiteral("http://127.0.0.1:1/vesk/jsp/brevant.html?id=7"),
                                     server.baseUrl() + QStringLiteral("/other/page.html"),
                                     server.baseUrl() + QStringLiteral("/veskish/page.html")}) {
        SCOPED_TRACE(elsewhere.toStdString());
        // Moves the native view itself to the address, so the calls that follow come from that
        // page while the item and the view stay the same.
        native(*view)->loadURL(elsewhere);
        settle();
        pageSends(*view, DetailHtmlView::COLLECT);
        pageSends(*view, DetailHtmlView::SHARE);
        EXPECT_TRUE(collects.isEmpty());
        EXPECT_EQ(view->coverGroup()->numElements(), 1) << "no share sheet";
    }
}

// A native view is not drawn among the other elements, so the page is taken off the stage while
// the sheet is open and must return when it is cancelled.
TEST_F(DetailHtmlViewTest, ThePageSharesOverItselfAndComesBackWhenTheSheetIsCancelled)
{
    signIn();
    for (const Kind kind : {Kind::Brevant, Kind::Topic, Kind::Scene}) {
        SCOPED_TRACE(name(kind).toStdString());
        application->removeAllElements();
        const auto view = show(kind);
        // Asks anew at each call whether the native view is on a stage, so the same lambda serves
        // before, during and after the sheet.
        const auto attached = [&] { return view->webView()->nativeView()->stage() != nullptr; };
        ASSERT_TRUE(attached());
        pageSends(*view, DetailHtmlView::SHARE);
        frame();
        const auto sheet = sheetIn(*view);
        ASSERT_TRUE(sheet) << "the share sheet opens in the page's cover layer";
        // The sheet must share what the page itself would give; comparing the address is enough to
        // tell one item from another.
        EXPECT_EQ(sheet->shareContent().as<os::sns::share::model::ShareContentVO>()->pageURL(),
                  view->getShareContent().as<os::sns::share::model::ShareContentVO>()->pageURL());
        EXPECT_FALSE(attached()) << "the sheet covers the page";
        sheet->cancel();
        settle();
        frame();
        EXPECT_FALSE(sheet->stage());
        EXPECT_TRUE(attached()) << "a cancelled sheet gives the page back";
    }
}

// The record is built from the data alone: the page is never shown or activated here, so
// getShareContent() must not depend on a web view.
TEST_F(DetailHtmlViewTest, ShareRecordsFollowThePageAndEncodeTheId)
{
    signIn();
    const auto app = VeskApplicationController::getInstance();
    const auto bitmap = rt::toValue(rt::make<tk::BitmapData>(4, 4, 0xFF00FF00));
    struct Row {
        Kind kind;
        QString id, page, image;
        bool withBitmap;
    };
    // The id is percent-encoded in the address: "7&x" becomes "7%26x", as a bare ampersand would
    // end the id parameter. The scene page shares its own address and takes resTheme as the
    // picture.
    for (const Row& row : std::vector<Row>{{Kind::Brevant, "7", "/jsp/brevant.html?id=7", "pic/7.png", true},
                                           {Kind::Brevant, "7&x", "/jsp/brevant.html?id=7%26x", "pic/7.png", false},
                                           {Kind::Topic, "7", "/jsp/topic.html?id=7", "pic/7.png", true},
                                           {Kind::Scene, "7", "/essence/sceneShare.html?id=7", "pic/t7.png", false}}) {
        SCOPED_TRACE((name(row.kind) + " " + row.id).toStdString());
        const rt::Value data = item(row.id);
        if (row.withBitmap)
            data.set("url", bitmap);
        const auto view = make(row.kind);
        view->setData(data);
        const auto record = view->getShareContent().as<os::sns::share::model::ShareContentVO>();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->shareType(), "webPage");
        EXPECT_EQ(record->title(), "城市新闻");
        EXPECT_EQ(record->content(), "城市新闻");
        EXPECT_EQ(record->pageURL(), app->hostName() + row.page);
        EXPECT_EQ(record->imageURL(), app->fileServer() + "/" + row.image);
        EXPECT_EQ(record->bitmapData().strictEquals(bitmap), row.withBitmap && row.kind != Kind::Scene);
    }
}

// The count goes up by one on each record, but only once when data and context are the same
// object: 2 becomes 3, not 4. The scene page leaves it at 2.
TEST_F(DetailHtmlViewTest, CommentsCarryTheSubmitterAndRaiseTheCountOnce)
{
    struct Row {
        Kind kind;
        bool signedIn;
        bool sameRecord;
        QString submitter, name, icon, type;
        int itemCount, contextCount;
    };
    const std::vector<Row> rows{
        {Kind::Brevant, false, true, "user", "游客", "/vesk/user/defaultUserIcon.png", "4", 3, 3},
        {Kind::Topic, true, true, "5", "alice", "/vesk/alice/icon/alice.png", "4", 3, 3},
        {Kind::Brevant, true, false, "5", "alice", "/vesk/alice/icon/alice.png", "4", 3, 3},
        {Kind::Scene, false, true, "user", "游客", "/vesk/user/defaultUserIcon.png", "topic", 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(name(row.kind).toStdString());
        // The signed-in person lives in a shared controller and survives the row before, so every
        // row starts signed out.
        VeskApplicationController::getInstance()->setUserPerson(rt::Value::null());
        if (row.signedIn)
            signIn();
        const rt::Value data = item();
        // A second item() has equal content but is another object, so both counts have to be
        // raised separately.
        const rt::Value context = row.sameRecord ? data : item();
        const auto view = show(row.kind, data, context);
        const auto comments = view->commentListController();
        // Loads the list first, since the saved comment is later looked up in it.
        comments->getComments(QStringLiteral("7"));
        ASSERT_TRUE(waitUntil([&] { return comments->commentModel()->comments() != nullptr; }));
        native(*view)->clearCalls();
        view->commentInput()->textInput()->setText(QStringLiteral("好节目"));
        view->commentInput()->send();
        // Checked directly after send(), before any waiting, so the count cannot have come from
        // the server's answer.
        EXPECT_EQ(data.get("commentNum").toInt(), row.itemCount) << "raised before the answer";
        EXPECT_EQ(context.get("commentNum").toInt(), row.contextCount);
        // The web page is told only after the save has succeeded, so its call also marks the
        // moment when the new comment can be read.
        ASSERT_TRUE(waitUntil([&] { return !pageCalls(*view).isEmpty(); }));
        EXPECT_EQ(pageCalls(*view), QStringList{row.kind == Kind::Scene ? "commentSuccess" : "refreshcomments"});
        // A new comment is put at the front of the list. Signed out, it carries the submitter
        // "user", the guest name and the default icon; signed in, the person's id, alias and own
        // icon.
        const auto saved = comments->commentModel()->comments()->getItemAt(0).as<os::zarn::comment::CommentVO>();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->content(), "好节目");
        EXPECT_EQ(saved->contentId(), "7");
        EXPECT_EQ(saved->submitter(), row.submitter);
        EXPECT_EQ(saved->submitterName(), row.name);
        EXPECT_EQ(saved->submitterIcon(), row.icon);
        EXPECT_EQ(saved->contentType(), row.type);
        clearPopUps();
        application->removeAllElements();
    }
}

// The save's failure has to end the busy state just as a success would. The overlay must also
// leave the layout, not merely turn invisible.
TEST_F(DetailHtmlViewTest, AFailedCommentSaveHidesTheBusyOverlay)
{
    const auto view = show(Kind::Brevant);
    view->showBusy();
    EXPECT_TRUE(view->busyIndicatorContainer()->visible());
    view->commentListController()->dispatchEvent(
        rt::make<rt::Event>(os::zarn::comment::CommentListController::SAVE_COMMENT_FAULT));
    EXPECT_FALSE(view->busyIndicatorContainer()->visible());
    EXPECT_FALSE(view->busyIndicatorContainer()->includeInLayout());
}

// The scene and Brevant pages record the item's title as the uri, and the Brevant type depends on
// the category. The topic page keeps the base's record, with the entry's name "detail" and no
// type.
TEST_F(DetailHtmlViewTest, AuditsByPageAndEveryActivationWithOneWebView)
{
    struct Row {
        Kind kind;
        QString category, type;
    };
    for (const Row& row : std::vector<Row>{{Kind::Brevant, "专题资讯", "专题"},
                                           {Kind::Brevant, "本地", "Brevant"},
                                           {Kind::Scene, "", "闻现场"},
                                           {Kind::Topic, "", ""}}) {
        SCOPED_TRACE((name(row.kind) + " " + row.category).toStdString());
        audits.clear();
        const rt::Value data = item();
        data.set("categoryName", rt::Value(row.category));
        const auto view = show(row.kind, data);
        const auto web = view->webView();
        // show() has already activated the page once, so this second activation must bring the
        // second record while reusing the web view.
        view->setActive(false);
        view->setActive(true);
        frame();
        EXPECT_EQ(view->webView(), web) << "one web view";
        ASSERT_EQ(audits.size(), 2);
        const QString expected = row.kind == Kind::Topic ? QStringLiteral("detail|null|vesk|qiv|null")
                                                         : QStringLiteral("城市新闻|null|vesk|qiv|") + row.type;
        EXPECT_EQ(audits[1], expected);
        application->removeAllElements();
    }
}

// The address is built from the item's id, encoded as in the share record, with the user's id
// after it. Only the start is compared, which leaves the value of uid open.
TEST_F(DetailHtmlViewTest, APageWithoutAddressOpensItsItemsServerPage)
{
    const auto app = VeskApplicationController::getInstance();
    EXPECT_TRUE(show(Kind::Brevant, item("7&x"))
                    ->webView()
                    ->uri()
                    .startsWith(app->hostName() + "/jsp/brevant.html?id=7%26x&uid="));
    EXPECT_TRUE(show(Kind::Scene)->webView()->uri().startsWith(app->hostName() + "/essence/sceneShare.html?id=7&uid="));
    auto topic = make(Kind::Topic);
    // The topic page is given a foreign address on purpose: it must still open its item's page on
    // the application server.
    topic->setUri(rt::Value(QStringLiteral("http://elsewhere/x?y=1")));
    topic->setData(item());
    application->addElement(topic);
    frame();
    topic->setActive(true);
    frame();
    EXPECT_TRUE(topic->webView()->uri().startsWith(app->hostName() + "/jsp/topic.html?id=7&uid="));
    // Nobody signed in during this test, so the page must be in its signed-out state.
    EXPECT_EQ(topic->currentState(), DetailHtmlView::UNLOGIN_STATE);
}

// The choices come as ids counted from 1 while the segments count from 0, so segment 3 gives "4"
// and segment 0 gives "1".
TEST_F(DetailHtmlViewTest, TheFontPanelStartsOnTheMiddleSizeAndRaisesTheTappedChoice)
{
    const auto panel = rt::make<FontSettingView>();
    application->addElement(panel);
    frame();
    const auto bar = panel->btnBar();
    ASSERT_EQ(bar->dataProvider()->length(), 4);
    EXPECT_EQ(bar->itemToLabel(bar->dataProvider()->getItemAt(3)), "超大");
    EXPECT_EQ(bar->selectedItem().get("label").toString(), "中");
    QStringList chosen;
    panel->addEventListener(FontSettingView::BUTTON_BAR_CLICK, rt::Listener::function([&](const rt::EventPtr& e) {
                                chosen << std::dynamic_pointer_cast<rt::DataEvent>(e)->data().get("id").toString();
                            }));
    // Segment 3 is tapped twice in a row: the second tap changes no selection, yet the event must
    // be raised again, so it cannot hang on a selection change.
    for (int i : {3, 3, 0}) {
        const auto segment = std::dynamic_pointer_cast<tk::DisplayObject>(bar->dataGroup()->getElementAt(i));
        ASSERT_TRUE(segment) << i;
        segment->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    }
    EXPECT_EQ(chosen, (QStringList{"4", "4", "1"})) << "every tap, the same choice again too";
}

} // namespace
