// The web-page screens' base on the stub native view: the page made once
// per screen, the audit of every activation, the taps that cover and
// uncover the page, closing, the screens opened for the page and sharing.

#include "qiv/vesk/core/view/HtmlView.h"

#include "CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "os/mobile/media/WebView.h"
#include "os/mobile/media/WebViewExternal.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/core/view/SubView.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/native/StubNativeWebView.h"

namespace {

using os::mobile::media::WebViewExternal;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::core::view::HtmlView;
using qiv::vesk::core::view::SubView;

// The screen's protected hooks, for the test.
class Page : public HtmlView {
public:
    using HtmlView::closeView;
};

// Whether the page is covered is read from the stub native view: it is on the stage while the page
// shows and off it while something covers the page. The calls recorded by the stub show what the
// page was told.
struct HtmlViewTest : coreviewtest::CoreViewTest {
    QString page() const { return server.baseUrl() + QStringLiteral("/pages/post.html?id=3"); }

    // Brings up a screen as far as its first activation. The address goes in before the
    // activation, because that is when the page is made; an empty uri leaves the address unset.
    // Without a group the screen goes into the application.
    std::shared_ptr<Page> show(const QString& uri, tk::Group* into = nullptr)
    {
        auto view = rt::make<Page>();
        if (!uri.isEmpty())
            view->setUri(rt::Value(uri));
        view->setNavigation(entry(QStringLiteral("post")));
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        if (into)
            into->addElement(view);
        else
            application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        return view;
    }
    // A group of its own on the stage, beside the application.
    std::shared_ptr<tk::Group> standalone()
    {
        // A screen placed here is not an element of the application, so screens added to or
        // removed from the application leave it on the stage. Only its own covering then takes its
        // native view off.
        auto group = rt::make<tk::Group>();
        group->setWidth(360);
        group->setHeight(640);
        stage->addChild(group);
        return group;
    }
    // Needs a screen that already has its web view. The result is null if the native view behind
    // it is not the stub.
    static tk::StubNativeWebView* native(const HtmlView& view)
    {
        return dynamic_cast<tk::StubNativeWebView*>(view.webView()->nativeView().get());
    }
    static bool attached(const HtmlView& view) { return view.webView()->nativeView()->stage() != nullptr; }
    // The page functions called through the bridge, in order.
    static QStringList pageCalls(const HtmlView& view)
    {
        // A recorded call reads as this prefix, the encoded message, and a closing quote and
        // bracket. Cutting the prefix and the last two characters leaves the message alone for
        // decode. Other recorded calls, and text that does not decode, are passed over.
        static const QString prefix = QStringLiteral("loadURL javascript:WebView.doCall('");
        QStringList methods;
        for (const QString& call : native(view)->calls())
            if (call.startsWith(prefix))
                if (const auto message = WebViewExternal::decode(call.mid(prefix.size()).chopped(2)))
                    methods << message->method;
        return methods;
    }
};

TEST_F(HtmlViewTest, EachScreenMakesItsPageOnceAndAuditsEveryActivation)
{
    const auto first = show(page());
    ASSERT_TRUE(first->webView());
    const QString address = first->webView()->uri();
    // The address already carries ?id=3, so the uid is joined with an ampersand:
    // .../pages/post.html?id=3&uid= and then the value.
    EXPECT_TRUE(address.startsWith(page() + QStringLiteral("&uid="))) << address.toStdString();
    first->setActive(false);
    first->setActive(true);
    frame();
    EXPECT_EQ(first->webView()->uri(), address) << "the page stays";
    // One entry comes from the activation in show and one from the activation above; the
    // deactivation between them adds none. This is checked before the second screen appears, as
    // that would add an entry of its own.
    EXPECT_EQ(audits, (QStringList{"post|null|vesk|qiv|null", "post|null|vesk|qiv|null"}));

    const auto second = show(page());
    EXPECT_NE(second->webView()->uri(), address) << "each screen its own uid";
}

TEST_F(HtmlViewTest, AScreenWithoutAnAddressMakesNoPageUntilItHasOne)
{
    // The activation inside show finds no address: it logs that and leaves the web view unset
    // instead of failing.
    const auto view = show(QString());
    EXPECT_FALSE(view->webView());
    EXPECT_TRUE(logs.contains("has no uri"));
    view->setUri(rt::Value(page()));
    // The screen is still active from show, so it has to be switched off first for the next call
    // to be a new activation, which then makes the page.
    view->setActive(false);
    view->setActive(true);
    ASSERT_TRUE(view->webView());
    EXPECT_TRUE(view->webView()->uri().startsWith(page() + QStringLiteral("&uid=")));
}

TEST_F(HtmlViewTest, ACalloutTapCoversThePageAndATapOnItsSnapshotUncoversIt)
{
    const auto group = standalone();
    const auto view = show(page(), group.get());
    auto callout = rt::make<os::ui::control::CalloutButton>();
    callout->setLabel(QStringLiteral("更多"));
    view->setActionContent({callout});
    frame();
    // Checked before the tap, so that the later detached state can only come from the tap.
    ASSERT_TRUE(attached(*view));
    tap(*callout);
    frame();
    EXPECT_FALSE(attached(*view));
    // While the native view is off the stage, the web view object stays in place with the
    // snapshot, so it can take the tap that brings the page back.
    tap(*view->webView());
    frame();
    EXPECT_TRUE(attached(*view));
}

TEST_F(HtmlViewTest, TheBackButtonTellsThePageBeforeTheScreenCloses)
{
    const auto view = show(page());
    QStringList atClose;
    // The calls are copied inside the close listener, so the list holds only what the page had
    // been told by the time the event went out. Reading them after the tap would not prove the
    // order.
    view->addEventListener(os::ui::mvc::ViewManager::CLOSE,
                           rt::Listener::function([&](const rt::EventPtr&) { atClose = pageCalls(*view); }));
    tap(*view->btn());
    EXPECT_EQ(atClose, QStringList{HtmlView::CLOSE_VIEW});
    EXPECT_EQ(application->numElements(), 0);
    // Runs two more frames while the view is still held here, so that work left over from the
    // close happens within this test.
    frame();
    frame();
}

TEST_F(HtmlViewTest, APageOpensAViewByClassNameClassOrInstanceAndNothingElse)
{
    const auto group = standalone();
    const auto view = show(page(), group.get());
    const auto instance = rt::make<SubView>();
    // The field same is set only for the instance case, where that very object must be opened. It
    // is null where any SubView will do and where nothing opens.
    struct Case {
        const char* name;
        rt::Value view;
        bool opens;
        const rt::Object* same;
    };
    // The refused cases differ in kind: a class name that belongs to a controller and not a view,
    // a name that matches no class, and a number that is neither name, class nor instance.
    const Case cases[] = {
        {"name", rt::Value(QStringLiteral("qiv.vesk.core.view::SubView")), true, nullptr},
        {"class", SubView::staticClass().value(), true, nullptr},
        {"instance", rt::toValue(instance), true, instance.get()},
        {"no view class", rt::Value(QStringLiteral("os.zarn.audit::AuditController")), false, nullptr},
        {"unknown", rt::Value(QStringLiteral("no.such::Screen")), false, nullptr},
        {"no view", rt::Value(42), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new context for each case, so a parentWebView written by an earlier case cannot
        // satisfy the check below.
        const rt::Value context(rt::PlainObject::create());
        const rt::Value opened = view->openView(c.view, rt::toValue(application), rt::Value::null(), context);
        EXPECT_EQ(!opened.isNullish(), c.opens);
        if (!c.opens)
            continue;
        EXPECT_TRUE(opened.is<SubView>());
        EXPECT_EQ(shown(), opened.objectPtr());
        if (c.same)
            EXPECT_EQ(opened.objectPtr(), c.same);
        // The opened screen learns which page it came from through the context: openView writes
        // the page's web view into the object the caller passed.
        EXPECT_EQ(context.get("parentWebView").objectPtr(), view->webView().get());
    }
    // Read once after the loop, so it shows that at least one refused case was logged, not which
    // one.
    EXPECT_TRUE(logs.contains("names no view class"));
}

TEST_F(HtmlViewTest, ThePageComesBackOneFrameAfterEachRemovalOfTheOpenedScreen)
{
    const auto group = standalone();
    const auto view = show(page(), group.get());
    const auto other = rt::make<SubView>();
    view->openView(rt::toValue(other), rt::toValue(application));
    frame();
    // The second round shows that the page still watches the opened screen after it has been
    // removed once and added again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The page is hidden by hand, so its return can be put down to the removal that follows.
        view->webView()->setWebViewVisible(false);
        ASSERT_FALSE(attached(*view));
        application->removeElement(other);
        EXPECT_FALSE(attached(*view)) << "not in the removal itself";
        frame();
        frame();
        EXPECT_TRUE(attached(*view));
        // Put back so that the next round has something to remove.
        application->addElement(other);
        frame();
    }
}

TEST_F(HtmlViewTest, SharingAsksForSignInFirstAndThenCoversThePage)
{
    const auto group = standalone();
    const auto view = show(page(), group.get());
    const auto content = rt::toValue(rt::make<os::sns::share::model::ShareContentVO>());
    const auto app = VeskApplicationController::getInstance();
    // Nobody is signed in yet, so this call brings up the login view and leaves the page
    // uncovered.
    view->share(content);
    frame();
    EXPECT_EQ(shown(), app->securityController()->loginView().objectPtr());
    EXPECT_TRUE(attached(*view)) << "nothing is shared";

    // With a user person set, the same call now passes the sign-in check and goes on to share.
    app->setUserPerson(
        devserver::PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value("1")));
    view->share(content);
    frame();
    EXPECT_FALSE(attached(*view));
    // The cover layer is read by property name through the runtime value, and comes back null if
    // it is missing or is not a group.
    const auto cover = rt::toValue(view).get(QStringLiteral("coverGroup")).as<tk::Group>();
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->numElements(), 1) << "the share sheet";
}

} // namespace
