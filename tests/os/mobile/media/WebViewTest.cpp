// The web view on the stub native view: what each commit loads, where the
// native view stands, when it is attached (ancestors, pop-ups, the host's
// request) and the page bridge's sender rules. The engine's own tests are in
// test_mobile_web.

#include "os/mobile/media/WebView.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/mobile/MobileClasses.h"
#include "os/mobile/media/WebViewEvent.h"
#include "os/mobile/media/WebViewLocal.h"
#include "os/ui/UiTestSupport.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/native/StubNativeWebView.h"
#include "tk/popups/PopUpManager.h"
#include "tk/primitives/BitmapImage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using os::mobile::media::WebView;
using os::mobile::media::WebViewEvent;
using os::mobile::media::WebViewExternal;
using os::mobile::media::WebViewLocal;

// The view hangs in a group on a stage, with a stub in place of the engine that records its calls
// as text. Tests change the view, call settle() and read those calls; show() brings the view to a
// loaded, attached state first.
struct WebViewTest : uitest::UiTest {
    QTemporaryDir folder;
    // Optional, so that SetUp() can start it after the platform is set and TearDown() can end it
    // before the base class cleans up.
    std::optional<rt::TestClock> clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::Group> group = rt::make<tk::Group>();
    std::shared_ptr<WebView> view = rt::make<WebView>();

    void SetUp() override
    {
        UiTest::SetUp();
        os::mobile::registerMobileClasses();
        // The density of 320 against the base of 160 gives a scale of 2 between component units
        // and native pixels.
        runOn(kerneltest::platform("linux", 1080, 1920, 320));
        WebViewLocal::setFolders({folder.filePath("storage"), folder.filePath("cache"), folder.filePath("docs"),
                                  folder.filePath("package"), folder.filePath("app")});
        clock.emplace();
        stage->setStageSize(360, 640);
        stage->addChild(group);
        // With the view's own y of 10 this puts it at (5, 10) on the stage, which the view-port
        // and pop-up tests count on.
        group->move(5, 0);
        view->setWidth(100);
        view->setHeight(50);
        view->move(0, 10);
    }
    void TearDown() override
    {
        // Pop-ups live in a singleton and are taken out while the clock and the view still exist.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        clock.reset();
        UiTest::TearDown();
    }
    // Validation comes first, so that a changed property is committed, and the clock then runs
    // what waits for the next frame.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock->advance(20);
    }
    void show(const QString& uri = QStringLiteral("http://pages.test/a"))
    {
        view->setUri(uri);
        group->addElement(view);
        settle();
        // The calls of the first load are dropped, so that a test sees only what it causes itself.
        stub()->clearCalls();
    }
    // The pointer is fetched anew each time, since a test may replace the view. It does not own
    // the stub, and it is null if the native view is of another kind.
    tk::StubNativeWebView* stub() const { return dynamic_cast<tk::StubNativeWebView*>(view->nativeView().get()); }
    bool attached() const { return view->nativeView()->stage() != nullptr; }
    std::shared_ptr<tk::UIComponent> popUp(double x, double y, double w, double h)
    {
        auto popUp = rt::make<tk::UIComponent>();
        popUp->setWidth(w);
        popUp->setHeight(h);
        tk::PopUpManager::getInstance().addPopUp(popUp, group);
        // The pop-up is moved after it is added, and settle() then lets the view see where it
        // finally stands.
        popUp->move(x, y);
        settle();
        return popUp;
    }
    // The page moves itself to a bridge message.
    void pageSends(const QString& method, const rt::ValueList& arguments, const QString& callBack = {})
    {
        // The text after the marker is the same Base64 form that WebViewExternal::decode() reads.
        // "tuoba:" is the sending protocol on Linux, the platform this fixture sets.
        stub()->navigateFromPage("tuoba:[WVData]" + WebViewExternal::encode({method, arguments, callBack}));
        settle();
    }
    // The last app-to-page message.
    WebViewExternal::Message lastCall() const
    {
        const QString prefix = "loadURL javascript:WebView.doCall('";
        for (qsizetype i = stub()->calls().size() - 1; i >= 0; --i)
            if (stub()->calls()[i].startsWith(prefix))
                return WebViewExternal::decode(stub()->calls()[i].mid(prefix.size()).chopped(2)).value();
        return {};
    }
};

TEST_F(WebViewTest, EachCommitLoadsByTheRules)
{
    // The closing slash matters: without it a relative link would be resolved beside the "www"
    // folder and not inside it.
    const QString base = QUrl::fromLocalFile(QDir::cleanPath(folder.filePath("storage/www")) + "/").toString();
    // A null "loaded" skips the check of the text, as in the loadString() row where the script is
    // inserted. Plain content is wrapped in a page, null content gives an empty body, and content
    // that is already a page goes through as it is.
    const struct {
        std::function<void(WebView&)> change;
        QString call;
        QString loaded;
    } cases[] = {
        {[](WebView& v) { v.setUri("http://pages.test/a"); }, "loadURL http://pages.test/a", {}},
        {[](WebView& v) { v.setContent("文字"); }, "loadString text/html " + base,
         "<!DOCTYPE HTML><html><body>文字</body></html>"},
        {[](WebView& v) { v.setContent(QString()); }, "loadString text/html " + base,
         "<!DOCTYPE HTML><html><body></body></html>"},
        {[](WebView& v) { v.setContent("<html><head></head></html>"); }, "loadString text/html " + base,
         "<html><head></head></html>"},
        {[](WebView& v) { v.loadString("<head></head><head></head>"); }, "loadString text/html " + base, {}},
        {[](WebView& v) { v.loadString("<head></head>", "text/plain"); }, "loadString text/plain " + base,
         "<head></head>"},
    };
    show();
    for (const auto& c : cases) {
        // Cleared for every row, so that first() is the call this change made and not one left
        // from the row before.
        stub()->clearCalls();
        c.change(*view);
        settle();
        ASSERT_FALSE(stub()->calls().isEmpty()) << c.call.toStdString();
        EXPECT_EQ(stub()->calls().first(), c.call);
        if (!c.loaded.isNull()) {
            EXPECT_EQ(stub()->loadedString(), c.loaded) << "content gets no page script";
        }
    }
    // No settle() here: loadString() takes effect at once. The text loaded before this had no
    // script, so a count of 2 can only come from this call, one for each head.
    view->loadString("<head></head><head></head>");
    EXPECT_EQ(stub()->loadedString().count("<script type=\"text/javascript\">"), 2);

    view->setAutoLoad(false);
    stub()->clearCalls();
    view->setUri("http://pages.test/b");
    settle();
    // Looks for the one load that must not happen, since a commit may make other calls.
    EXPECT_FALSE(stub()->calls().contains("loadURL http://pages.test/b")) << "autoLoad off";
}

TEST_F(WebViewTest, ContentSetBeforeTheFirstCommitGoesIntoTheWrapperToo)
{
    view->setContent("文字");
    group->addElement(view);
    settle();
    EXPECT_EQ(stub()->loadedString(), "<!DOCTYPE HTML><html><body>文字</body></html>");
    // Setting content and then joining the stage must lead to one load, not one for the setter and
    // another for the first commit.
    EXPECT_EQ(stub()->calls().filter("loadString").size(), 1);
}

TEST_F(WebViewTest, OnIPhonesANewNativeViewVisitsTheStageOnceBeforeTheDecision)
{
    for (const char* os : {"ios", "android"}) {
        SCOPED_TRACE(os);
        runOn(kerneltest::platform(os, 1080, 1920, 320));
        // A new view is needed for each system, because its native view is made for the platform
        // set at that time.
        view = rt::make<WebView>();
        view->setUri("http://pages.test/a");
        group->addElement(view);
        settle();
        // On iOS the view goes on the stage, comes off and goes on again when the decision is
        // made; on Android it is attached once. The order of the calls is part of the check.
        const QStringList expected = os == std::string("ios")
                                         ? QStringList{"setStage on", "setStage off", "setStage on"}
                                         : QStringList{"setStage on"};
        EXPECT_EQ(stub()->calls().filter("setStage"), expected);
        group->removeElement(view);
    }
}

TEST_F(WebViewTest, TheViewPortFollowsTheComponentAtTheDensityScale)
{
    show();
    // Stage position (5, 10) in units, 100 x 50, at 320 / 160.
    EXPECT_EQ(view->viewPort(), QRectF(10, 20, 200, 100));
    // Only the group moves, from x 5 to 10, so the left edge goes from 10 to 20 in native pixels.
    // The view's own position is unchanged, which means it must watch its ancestors.
    group->move(10, 0);
    settle();
    EXPECT_EQ(view->viewPort(), QRectF(20, 20, 200, 100)) << "an ancestor's move places it again";
}

TEST_F(WebViewTest, TheNativeViewIsAttachedOnlyWhileItCanBeSeen)
{
    show();
    EXPECT_TRUE(attached());
    // The group is the stage's single child, so the branch that holds the view has index 0.
    EXPECT_EQ(view->rootIndex(), 0);
    EXPECT_EQ(view->lookupIndex(group.get()), 0);
    // NaN marks "no index". It is unequal even to itself, so std::isnan is needed to test for it.
    EXPECT_TRUE(std::isnan(view->lookupIndex(stage.get())));

    QStringList events;
    view->addEventListener(WebViewEvent::ON_GET_SNAPSHOT,
                           rt::Listener::function([&](const rt::EventPtr& e) { events.append(e->type()); }));
    // Detaching happens at once, without settle(), and a bitmap takes the native view's place. It
    // is 200 x 100, the 100 x 50 component at scale 2; the event follows a frame later.
    view->setWebViewVisible(false);
    EXPECT_FALSE(attached());
    ASSERT_TRUE(view->snapshotBitmap());
    EXPECT_EQ(view->snapshotBitmapData().size(), QSize(200, 100));
    EXPECT_TRUE(view->snapshotBitmap()->visible());
    EXPECT_TRUE(events.isEmpty());
    settle();
    EXPECT_EQ(events, QStringList{"ON_GET_SNAPSHOT"}) << "on the next frame";
    view->setWebViewVisible(true);
    EXPECT_TRUE(attached());
    EXPECT_FALSE(view->snapshotBitmap()->visible());

    // Ancestors: hidden, or on another branch than the selected one.
    group->setVisible(false);
    EXPECT_FALSE(attached());
    group->setVisible(true);
    EXPECT_TRUE(attached());
    // The event says that the selected index went from 0 to 1. The view sits in branch 0, so it is
    // no longer on the selected one; the opposite event brings it back.
    group->dispatchEvent(rt::makeEvent<tk::IndexChangeEvent>(tk::IndexChangeEvent::CHANGE, false, false, 0, 1));
    EXPECT_FALSE(attached());
    group->dispatchEvent(rt::makeEvent<tk::IndexChangeEvent>(tk::IndexChangeEvent::CHANGE, false, false, 1, 0));
    EXPECT_TRUE(attached());

    // visible and snapShotVisible bypass the decision.
    view->setSnapShotVisible(true);
    EXPECT_FALSE(attached());
    // Showing the snapshot takes away the native view, but the component itself still counts as
    // visible.
    EXPECT_TRUE(view->visible());
    view->setSnapShotVisible(false);
    EXPECT_TRUE(attached());
    view->setVisible(false);
    EXPECT_FALSE(attached());
    view->setVisible(true);

    // Off the stage and back: the snapshot stays until the host asks.
    group->removeElement(view);
    EXPECT_FALSE(attached());
    group->addElement(view);
    settle();
    // Coming back to the stage is not enough: the host has to ask with setWebViewVisible(true)
    // before the native view is attached again.
    EXPECT_FALSE(attached());
    view->setWebViewVisible(true);
    EXPECT_TRUE(attached());
}

TEST_F(WebViewTest, PopUpsInFrontThatMeetTheComponentDetachIt)
{
    show();
    // The component spans (5, 10)-(105, 60) in stage units.
    const struct {
        // Edges that merely touch count as meeting: a pop-up starting at (105, 60) or ending at
        // (5, 10) shares one corner point with the component. One unit further, at x 106, y 61 or
        // a right edge of 4, there is no overlap.
        QRectF rect;
        bool overlaps;
    } cases[] = {
        {{50, 30, 20, 20}, true},   {{105, 60, 10, 10}, true}, {{0, 0, 5, 10}, true},
        {{106, 30, 10, 10}, false}, {{50, 61, 10, 10}, false}, {{0, 0, 4, 10}, false},
    };
    for (const auto& c : cases) {
        const auto shown = popUp(c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height());
        EXPECT_EQ(!attached(), c.overlaps) << c.rect.x() << "," << c.rect.y();
        EXPECT_EQ(view->overlapCount(), c.overlaps ? 1 : 0);
        tk::PopUpManager::getInstance().removePopUp(shown);
        // The removal is settled before the next row, which has to start with the view attached
        // and a count of 0.
        settle();
        EXPECT_TRUE(attached()) << "the last one gone";
    }

    // A watched pop-up hidden and shown again; two at once.
    const auto first = popUp(10, 10, 20, 20);
    const auto second = popUp(20, 20, 20, 20);
    // Both overlap, so the count is 2. Hiding the first leaves the second in front, and the native
    // view stays away until that one is hidden as well.
    EXPECT_EQ(view->overlapCount(), 2);
    first->setVisible(false);
    EXPECT_FALSE(attached());
    second->setVisible(false);
    EXPECT_TRUE(attached());
    second->setVisible(true);
    EXPECT_FALSE(attached());

    // After the host's hide, the last pop-up's close does not attach.
    view->setWebViewVisible(false);
    tk::PopUpManager::getInstance().removePopUp(second);
    settle();
    EXPECT_EQ(view->overlapCount(), 0);
    EXPECT_FALSE(attached());
}

TEST_F(WebViewTest, ObjectsBehindOrAboveTheComponentNeverOverlap)
{
    // A top-level object below the component's branch, and the branch itself.
    auto behind = rt::make<tk::UIComponent>();
    behind->setWidth(360);
    behind->setHeight(640);
    // Covers the whole stage, so its area meets the view. What keeps it from counting is its
    // index, 0, which is below that of the view's branch.
    stage->addChildAt(behind, 0);
    show();
    EXPECT_EQ(view->rootIndex(), 1);
    EXPECT_TRUE(attached());
    auto late = rt::make<tk::UIComponent>();
    late->setWidth(360);
    late->setHeight(640);
    // Inserting at 0 while the view is shown pushes the first object to 1 and the group to 2. An
    // object that arrives later must be judged by its place too.
    stage->addChildAt(late, 0);
    settle();
    EXPECT_TRUE(attached()) << "index below rootIndex";
}

TEST_F(WebViewTest, ThePageBridgeAnswersTrustedPagesOnly)
{
    show();
    view->loadString("<html><head></head></html>");
    settle();
    // The bridge part below needs a local page. loadString() gives one, as its base lies in the
    // storage folder.
    ASSERT_TRUE(view->location().startsWith("file:")) << view->location().toStdString();

    // Page -> app, with a reply; the built-ins.
    QStringList heard;
    // The returned value is the reply. It goes to the page as a doCall whose method is the
    // callback name in the message, here "[WVMethod]echo".
    view->addCallback("echo", [&](const rt::ValueList& args) {
        heard.append(args.at(0).toString());
        return rt::Value(QStringLiteral("back ") + args.at(0).toString());
    });
    view->addEventListener(
        WebViewEvent::DOM_LOADED, rt::Listener::function([&](const rt::EventPtr& e) {
            heard.append("DOM_LOADED " + rt::Json::stringify(std::static_pointer_cast<WebViewEvent>(e)->domLoadedData));
        }));
    stub()->clearCalls();
    pageSends("echo", {QStringLiteral("a b/é")}, "[WVMethod]echo");
    EXPECT_EQ(heard, QStringList{"a b/é"});
    EXPECT_EQ(lastCall().method, "[WVMethod]echo");
    EXPECT_EQ(lastCall().arguments.at(0).toString(), "back a b/é");
    pageSends("___onDomReady", rt::ValueList{rt::Json::parse("{\"page\":1}")});
    EXPECT_EQ(heard.last(), "DOM_LOADED {\"page\":1}");
    // The view answers this one itself, as no callback was added for it. The extensions listed are
    // those of the files that the local cache processes.
    pageSends("___getFilePaths", {}, "[WVMethod]___getFilePaths");
    EXPECT_EQ(rt::Json::stringify(lastCall().arguments.at(0).as<rt::PlainObject>()->get("extensions")),
              "[\"html\",\"htm\",\"css\",\"js\"]");
    EXPECT_FALSE(stub()->calls().contains("loadURL " + stub()->location())) << "the message never loads";

    // App -> page: overlapping calls each reach their own callback.
    QStringList replies;
    // The comma expression appends first and then returns an empty value, which keeps the lambda
    // in one statement.
    view->call("f", [&](const rt::ValueList& a) { return replies.append("one " + a.at(0).toString()), rt::Value(); });
    const QString firstName = lastCall().callBack;
    view->call("f", [&](const rt::ValueList& a) { return replies.append("two " + a.at(0).toString()), rt::Value(); });
    const QString secondName = lastCall().callBack;
    // The number keeps two waiting calls of the same method apart, so that a reply finds its own
    // function.
    EXPECT_EQ(firstName, "[WVMethod]f#0");
    EXPECT_EQ(secondName, "[WVMethod]f#1");
    // The replies come in the opposite order to the calls. A callback is dropped after its first
    // use, which is why "again" reaches nobody.
    pageSends(secondName, {QStringLiteral("B")});
    pageSends(firstName, {QStringLiteral("A")});
    pageSends(firstName, {QStringLiteral("again")});
    EXPECT_EQ(replies, (QStringList{"two B", "one A"})) << "each reply once, to its own call";

    // A local link leaving its folder is cancelled and loads nothing.
    stub()->clearCalls();
    // Resolving this link fails, and the failure must not leave the navigation handler: no call to
    // the native view results.
    stub()->navigateFromPage("applink:/../x");
    settle();
    EXPECT_TRUE(stub()->calls().isEmpty()) << stub()->calls().join(" | ").toStdString();
    // On Linux this resolves to "storage/www/index.html", and one load of that file replaces the
    // page's own navigation.
    stub()->navigateFromPage("applink:/index.html");
    settle();
    ASSERT_EQ(stub()->calls().size(), 1);
    EXPECT_TRUE(stub()->calls().first().endsWith("/storage/www/index.html"));

    // A page elsewhere: its messages and links are dropped.
    QStringList changes;
    view->addEventListener(WebView::URL_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                               changes.append(
                                   std::static_pointer_cast<os::kernel::event::ChangeEvent>(e)->newValue.toString());
                           }));
    // From here on the page's address is no local file. The "echo" callback is still registered,
    // so the silence checked below comes from the page's location alone.
    view->loadURL("http://elsewhere.test/p?code=1");
    settle();
    EXPECT_EQ(changes, QStringList{"http://elsewhere.test/p?code=1"}) << "urlChange carries the full location";
    heard.clear();
    stub()->clearCalls();
    pageSends("echo", {QStringLiteral("x")}, "[WVMethod]echo");
    stub()->navigateFromPage("applink:/index.html");
    settle();
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(stub()->calls().isEmpty());
    EXPECT_EQ(view->location(), "http://elsewhere.test/p?code=1") << "cancelled";
}

} // namespace
