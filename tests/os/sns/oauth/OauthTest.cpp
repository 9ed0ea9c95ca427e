// The share targets of the application model, the sign-in controllers'
// base, the microblog service's authorisation in the sign-in page and the
// messaging app's registration.

#include "../SnsTestSupport.h"
#include "devserver/ShareServices.h"
#include "os/device/extension/sns/SnsContext.h"
#include "os/mobile/media/WebView.h"
#include "os/sns/oauth/controller/SinaOauthController.h"
#include "os/sns/oauth/controller/WechatOauthController.h"
#include "os/sns/oauth/core/OauthModel.h"
#include "os/sns/oauth/model/OauthList.h"
#include "os/sns/oauth/view/OauthHtmlView.h"
#include "os/ui/Surface.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "tk/native/StubNativeWebView.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

using devserver::ShareServices;
using os::sns::oauth::controller::SinaOauthController;
using os::sns::oauth::controller::WechatOauthController;
using os::sns::oauth::core::OauthController;
using os::sns::oauth::core::OauthModel;
using os::sns::oauth::view::OauthHtmlView;

// The view manager, recording the views it is asked to close.
class RecordingViewManager : public os::ui::mvc::ViewManager {
public:
    // Notes the call and then really closes the view, so a test can check both the order of events
    // and the page's disappearance.
    void close(const rt::Value& view, const rt::Value& transition = rt::Value::null(), bool force = false) override
    {
        (*order) << QStringLiteral("close");
        ViewManager::close(view, transition, force);
    }
    // Not owned. It has to point at a living list before the first close, which writes through it.
    QStringList* order = nullptr;
};

// Helpers that take a sign-in through the real page. A test makes an entry, opens its page, plays
// the service's redirect into the stub browser and looks at the alerts, the navigator and the
// entry's token.
struct OauthTest : snstest::SnsTest {
    // The method is left unset and so stays at the model's default, "web", which the page requires
    // to sign in. Key and secret are the values that the token request is checked for.
    std::shared_ptr<OauthModel> sinaEntry()
    {
        const auto entry = rt::make<OauthModel>();
        entry->setName(QStringLiteral("sinaWeibo"));
        entry->setAppKey(QStringLiteral("k1"));
        entry->setAppSecret(QStringLiteral("s3cret"));
        entry->setAuthorizeURL(server.baseUrl() + ShareServices::AUTHORIZE_PATH);
        entry->setRedirectURL(server.baseUrl() + QStringLiteral("/share/back.html"));
        return entry;
    }
    // The sign-in page of the entry, opened into the root navigator and activated.
    std::shared_ptr<OauthHtmlView> openPage(const std::shared_ptr<OauthModel>& entry)
    {
        auto page = rt::make<OauthHtmlView>();
        // The entry is set before the page opens, because on activation the page decides from it
        // whether to sign in at all.
        page->setContext(rt::toValue(entry));
        os::ui::Surface::viewManager()->open(rt::toValue(page), rt::toValue(navigator));
        // Opening and activating are spread over frames. Afterwards the page has either started
        // its sign-in or closed itself.
        for (int i = 0; i < 4; ++i)
            frame();
        return page;
    }
    // Null when the page has made no controller or one of another kind.
    static std::shared_ptr<SinaOauthController> sina(const OauthHtmlView& page)
    {
        return std::dynamic_pointer_cast<SinaOauthController>(page.oauthorController());
    }
    // The stub browser behind the page, or null if the page is not signing in. On the way it
    // checks that the controller drives the page's own web view and not a second one.
    static tk::StubNativeWebView* native(const OauthHtmlView& page)
    {
        const auto controller = page.oauthorController();
        const auto web = controller ? controller->webView() : nullptr;
        EXPECT_EQ(web, page.webView());
        return web ? dynamic_cast<tk::StubNativeWebView*>(web->nativeView().get()) : nullptr;
    }
    // A sign-in whose redirect brings the code "abc" and the right state,
    // which must end in the alert and no token.
    void signInWithCodeAbcAndExpectTheAlert()
    {
        const auto entry = sinaEntry();
        const auto page = openPage(entry);
        const auto controller = sina(*page);
        ASSERT_TRUE(controller);
        // The state is the one the controller sent, so the redirect passes that check and the
        // failure has to come from the exchange of the code.
        redirect(*page, entry->redirectURL() + QStringLiteral("?code=abc&state=") + controller->state());
        ASSERT_TRUE(waitUntil([&] { return !alerts().empty(); }));
        EXPECT_EQ(alertMessages(), QStringList{"授权失败,请重试"});
        EXPECT_EQ(entry->token(), "");
        // Takes the alert away, so that a caller looping over several cases starts the next one
        // without it.
        clearPopUps();
        frame();
    }
    // The page goes where the service sends it.
    void redirect(const OauthHtmlView& page, const QString& location)
    {
        // Moves the browser as a link or redirect inside the page would, not as a load asked for
        // by the application. Advancing the clock by zero moves no time and only gives work
        // already due its turn before the frame.
        native(page)->navigateFromPage(location);
        clock.advance(0);
        frame();
    }
};

TEST_F(OauthTest, TheTargetsComeFromTheFirstOauthesElementInDocumentOrderWithTheirFlagsExact)
{
    // The first entry fills every attribute, the second almost none, so the second shows the
    // defaults and how flags are read: "TRUE" and "1" both count as false.
    publishTargets(QStringLiteral("<oauth name=\"a\" label=\"A\" icon=\"i\" appKey=\"k\" appSecret=\"s\" "
                                  "authorizeURL=\"u\" redirectURL=\"r\" oauthMethod=\"native\" sso=\"true\" "
                                  "share=\"true\"/>"
                                  "<oauth name=\"b\" share=\"TRUE\" sso=\"1\"/>"));
    const auto list = os::sns::oauth::model::OauthList::getOauthList();
    ASSERT_EQ(list->length(), 2);
    const auto a = list->getItemAt(0).as<OauthModel>();
    const auto b = list->getItemAt(1).as<OauthModel>();
    EXPECT_EQ(a->name(), "a");
    EXPECT_EQ(a->label(), "A");
    EXPECT_EQ(a->icon(), "i");
    EXPECT_EQ(a->appKey(), "k");
    EXPECT_EQ(a->appSecret(), "s");
    EXPECT_EQ(a->authorizeURL(), "u");
    EXPECT_EQ(a->redirectURL(), "r");
    EXPECT_EQ(a->oauthMethod(), "native");
    EXPECT_TRUE(a->sso() && a->share());
    EXPECT_FALSE(b->sso() || b->share()) << "only the text \"true\" is true";
    EXPECT_EQ(b->oauthMethod(), "") << "a missing method is empty, not \"web\"";
    EXPECT_EQ(rt::make<OauthModel>()->oauthMethod(), "web");
    // The secret is the single letter "s", so this demands a text without any small s at all. A
    // class or property name containing one would fail the check as well.
    EXPECT_FALSE(a->toString().contains(QStringLiteral("s"))) << a->toString().toStdString();

    // Publishing again replaces the application. The list is read from the new one, and without an
    // `oauthes` element it is empty rather than null.
    publish(QStringLiteral("<application name=\"vesk\"/>"));
    EXPECT_EQ(os::sns::oauth::model::OauthList::getOauthList()->length(), 0);
}

TEST_F(OauthTest, TheAuthorisationAddressEncodesItsValuesAndCarriesANewStateEachTime)
{
    const auto entry = sinaEntry();
    entry->setAuthorizeURL(QStringLiteral("https://auth.example/oauth2/authorize"));
    // A space and an ampersand show the encoding: "a b&c" becomes "a%20b%26c". Left as it is, the
    // ampersand would end the client_id and begin another parameter. The redirect address has its
    // own query, whose question mark and equals sign must be encoded for the same reason.
    entry->setAppKey(QStringLiteral("a b&c"));
    entry->setRedirectURL(QStringLiteral("https://app.example/back?from=share"));
    // Building the address needs only the entry, so the controller gets no view.
    const auto controller = rt::make<SinaOauthController>(rt::Value::null(), rt::toValue(entry));
    // This call creates the state, so the state can be read only after it. Each further call
    // replaces it, and a redirect answering an earlier address would no longer match.
    const QString first = controller->getOauthUrl();
    const QString state = controller->state();
    EXPECT_EQ(first, QStringLiteral("https://auth.example/oauth2/authorize?client_id=a%20b%26c&response_type=code"
                                    "&redirect_uri=https%3A%2F%2Fapp.example%2Fback%3Ffrom%3Dshare"
                                    "&display=mobile&state=") +
                         state);
    EXPECT_GE(state.size(), 32);
    EXPECT_NE(controller->getOauthUrl(), first);
    EXPECT_NE(controller->state(), state);
}

TEST_F(OauthTest, AFaultShowsTheAlertAndClosesThePageASuccessOnlyClosesIt)
{
    QStringList order;
    // Installed before any page opens, so the controller's request to close reaches the recorder.
    const auto manager = rt::make<RecordingViewManager>();
    manager->order = &order;
    os::ui::mvc::ViewManager::setInstance(manager);
    for (const QString& type : {OauthController::AUTHORIZE_SUCCESS, OauthController::REGISTER_SUCCESS,
                                OauthController::AUTHORIZE_FAULT, OauthController::REGISTER_FAULT}) {
        SCOPED_TRACE(type.toStdString());
        order.clear();
        const auto entry = rt::make<OauthModel>();
        const auto page = rt::make<os::ui::mvc::view::View>();
        os::ui::Surface::viewManager()->open(rt::toValue(page), rt::toValue(navigator));
        frame();
        // The constructor attaches the controller's own listeners. The caller's listener below has
        // the same priority and was added later, so it runs second: "close" and then "caller".
        const auto controller = rt::make<OauthController>(rt::toValue(page), rt::toValue(entry));
        controller->addEventListener(type, rt::Listener::function([&](const rt::EventPtr&) { order << "caller"; }),
                                     false, 0);
        controller->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(type, rt::toValue(entry)));
        // Closing takes effect over the following frames; only then is the navigator's active view
        // checked.
        for (int i = 0; i < 3; ++i)
            frame();
        EXPECT_EQ(order, (QStringList{"close", "caller"})) << "its own listener runs first";
        EXPECT_NE(navigator->activeView(), page);
        // The expectation follows from the ending of the event's type: the two faults bring one
        // alert each, the two successes none.
        const bool fault = type.endsWith(QStringLiteral("Fault"));
        EXPECT_EQ(alertMessages(), fault ? QStringList{"授权失败,请重试"} : QStringList{});
        for (const auto& alert : alerts())
            EXPECT_EQ(alert->title(), "提示");
        clearPopUps();
    }
    // Without a view nothing is closed.
    order.clear();
    // The recording manager is still installed, so an empty order proves that no close was
    // requested. The event here also carries no entry.
    const auto viewless = rt::make<OauthController>(rt::Value::null(), rt::toValue(rt::make<OauthModel>()));
    viewless->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(OauthController::REGISTER_SUCCESS));
    EXPECT_EQ(order, QStringList{});
    // The base has no service to register with and reports success even without a view or an
    // entry.
    EXPECT_TRUE(rt::make<OauthController>()->register_());
}

TEST_F(OauthTest, ThePageSignsInOnlyAWebEntryOfTheMicroblogServiceAndClosesForAnyOther)
{
    // Both name and method must fit. The second row has the right name but an empty method, which
    // is refused and not taken for "web"; the third has the right method but another service.
    const struct {
        const char* name;
        const char* method;
        bool signsIn;
    } cases[] = {
        {"sinaWeibo", "web", true},
        {"sinaWeibo", "", false},
        {"tencentWeibo", "web", false},
        {"wechat-session", "native", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.method);
        const auto entry = sinaEntry();
        entry->setName(QString::fromLatin1(c.name));
        entry->setOauthMethod(QString::fromLatin1(c.method));
        const auto page = openPage(entry);
        // For a refused entry there is no controller, and the page has already closed itself
        // during the frames run by openPage.
        EXPECT_EQ(page->oauthorController() != nullptr, c.signsIn);
        EXPECT_EQ(navigator->activeView() == page, c.signsIn);
        if (c.signsIn) {
            ASSERT_TRUE(native(*page));
            // Only the start is compared, as the address ends in a state that differs each time.
            EXPECT_TRUE(native(*page)->location().startsWith(entry->authorizeURL() + QStringLiteral("?client_id=k1")))
                << native(*page)->location().toStdString();
            page->btn()->dispatchEvent(rt::make<rt::Event>(QStringLiteral("click")));
            frame();
            EXPECT_NE(navigator->activeView(), page) << "the back button closes the page";
        }
    }
}

TEST_F(OauthTest, TheRedirectEndsTheSignInOnlyWithItsStateAndAnIssuedCode)
{
    // The number of token requests tells where a sign-in fails. A wrong or missing state, or a
    // missing code, must stop it before anything is sent, so 0; a code the service never issued is
    // found out only by asking, so 1.
    const struct {
        const char* what;
        // The redirect's query after the redirect address; "%state" is the sent state.
        QString query;
        bool signedIn;
        int tokenRequests;
        // The token endpoint answers as the service would for an issued code.
        bool issued;
    } cases[] = {
        {"code and state", QStringLiteral("?code=%code&state=%state"), true, 1, true},
        {"a code followed by another parameter", QStringLiteral("?code=%code&x=1&state=%state"), true, 1, true},
        {"another state", QStringLiteral("?code=%code&state=forged"), false, 0, true},
        {"no state", QStringLiteral("?code=%code"), false, 0, true},
        {"no code", QStringLiteral("?state=%state"), false, 0, true},
        {"a code never issued", QStringLiteral("?code=%code&state=%state"), false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the requests and the prepared answers of earlier rounds. The rows that send no
        // request leave their answer unused, and it would otherwise sign in the last row, whose
        // code was never issued.
        server.shareServices().clear();
        const auto entry = sinaEntry();
        const auto page = openPage(entry);
        const auto controller = sina(*page);
        ASSERT_TRUE(controller && native(*page));
        QStringList heard;
        page->addEventListener(OauthController::AUTHORIZE_SUCCESS,
                               rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
        // The service's own pages do not end the flow.
        redirect(*page, server.baseUrl() + QStringLiteral("/oauth2/login?code=x&state=") + controller->state());
        EXPECT_EQ(navigator->activeView(), page);
        // A code the service issued, as its authorise page would give it.
        const QString code = QStringLiteral("code-of-the-test");
        // The placeholders are filled only now, because the state does not exist until the page
        // has been opened.
        QString query = c.query;
        query.replace(QStringLiteral("%state"), controller->state());
        query.replace(QStringLiteral("%code"), code);
        // The uid is sent as a JSON number, while the entry must end up with the text
        // "1404376560".
        if (c.issued)
            server.shareServices().answerWith(ShareServices::TOKEN_PATH, 200,
                                              R"({"access_token":"T-1","uid":1404376560})");
        redirect(*page, entry->redirectURL() + query);
        // Waits for either outcome, so that a wrong one shows up in the comparisons below and not
        // as a wait that never ends well.
        ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty() || !alerts().empty(); }));
        frame();
        EXPECT_EQ(heard.size(), c.signedIn ? 1 : 0);
        EXPECT_EQ(alertMessages(), c.signedIn ? QStringList{} : QStringList{"授权失败,请重试"});
        EXPECT_NE(navigator->activeView(), page) << "the page closes either way";
        const auto requests = server.shareServices().receivedAt(ShareServices::TOKEN_PATH);
        // Asserted rather than expected, because the first request is read below and must exist.
        ASSERT_EQ(requests.size(), c.tokenRequests);
        if (c.tokenRequests) {
            const auto& request = requests.first();
            EXPECT_EQ(request.method, "POST");
            // Key, secret and code travel in the body of the POST; an address could end up in logs
            // along the way.
            EXPECT_EQ(request.query, "") << "nothing in the address";
            EXPECT_EQ(request.fieldNames(),
                      (QStringList{"client_id", "client_secret", "grant_type", "code", "redirect_uri"}));
            EXPECT_EQ(request.field(QStringLiteral("client_secret")), "s3cret");
            EXPECT_EQ(request.field(QStringLiteral("grant_type")), "authorization_code");
            EXPECT_EQ(request.field(QStringLiteral("redirect_uri")), entry->redirectURL());
            // In the second row "&x=1" follows the code in the redirect, and the value has to stop
            // at the ampersand.
            EXPECT_EQ(request.field(QStringLiteral("code")), code) << "the code alone";
        }
        EXPECT_EQ(entry->token(), c.signedIn ? "T-1" : "");
        EXPECT_EQ(entry->uid(), c.signedIn ? "1404376560" : "");
        clearPopUps();
        frame();
    }
}

TEST_F(OauthTest, ATokenReplyWithoutATokenOrAFailedRequestIsAFault)
{
    // In the last row the body holds a token but the status is 500: the status decides, and that
    // token must not be taken over.
    const struct {
        const char* what;
        int status;
        QByteArray body;
    } cases[] = {
        {"not json", 200, "not json"},
        {"no access_token", 200, R"({"uid":"1"})"},
        {"HTTP 500", 500, R"({"access_token":"T"})"},
    };
    // Starts before the first round and records from the lowest level named here, so the check
    // after the loop covers the log lines of all three failures.
    rt::LogCapture everything{rt::LogLevel::Debug};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.shareServices().answerWith(ShareServices::TOKEN_PATH, c.status, c.body);
        signInWithCodeAbcAndExpectTheAlert();
    }
    // Besides the secret, two fragments of "?code=abc&state=..." are looked for, so a logged
    // redirect or request is noticed whichever side of the code it was cut on.
    for (const char* secret : {"s3cret", "code=abc", "abc&"})
        EXPECT_FALSE(everything.contains(secret)) << secret;
}

TEST_F(OauthTest, AMissingOrPlainRemoteTokenBaseFailsAsHttpDoes)
{
    // Three bases that are refused: none at all, plain http to a remote host, and a scheme other
    // than http or https even on the loopback address. The user sees the same alert as for a
    // failed request, but no request reaches the server.
    for (const QString& base : {QString(), QStringLiteral("http://token.example"), QStringLiteral("ftp://127.0.0.1")}) {
        SCOPED_TRACE(base.toStdString());
        // Replaces the development server's address that SetUp stored under this key.
        setting(os::sns::util::SnsSettings::SINA_TOKEN_BASE, base);
        signInWithCodeAbcAndExpectTheAlert();
        EXPECT_TRUE(server.shareServices().receivedAt(ShareServices::TOKEN_PATH).isEmpty());
    }
    EXPECT_TRUE(os::sns::util::SnsSettings::allowedBase(QStringLiteral("https://api.example")));
    // Plain http is accepted for the machine itself, by name or as the IPv6 loopback address; a
    // remote host needs https.
    EXPECT_TRUE(os::sns::util::SnsSettings::allowedBase(QStringLiteral("http://localhost:8080")));
    EXPECT_TRUE(os::sns::util::SnsSettings::allowedBase(QStringLiteral("http://[::1]:8080")));
}

TEST_F(OauthTest, AWechatRegistrationSucceedsNowAndASecondLaterOrFailsWithTheAlert)
{
    const auto entry = rt::make<OauthModel>();
    entry->setName(QStringLiteral("wechat-session"));
    entry->setAppKey(QStringLiteral("wx1"));
    // Declared outside the block because the listener writes to it by reference and runs once more
    // after the block has ended.
    QList<std::int64_t> at;
    {
        const auto controller = rt::make<WechatOauthController>(rt::Value::null(), rt::toValue(entry));
        controller->addEventListener(
            OauthController::REGISTER_SUCCESS, rt::Listener::function([&](const rt::EventPtr& e) {
                EXPECT_EQ(std::static_pointer_cast<rt::DataEvent>(e)->data().as<OauthModel>(), entry);
                at << rt::Loop::now();
            }));
        sdk().answers[QStringLiteral("wx_registerApp")] = rt::Value(true);
        const std::int64_t start = rt::Loop::now();
        // The first success is raised within this call, so its time equals `start`. The delegate's
        // true answer is what makes the registration succeed.
        EXPECT_TRUE(controller->register_());
        EXPECT_EQ(sdk().calls.last(), "wx_registerApp(wx1,true)");
        // One millisecond short of the second: still only the first event.
        clock.advance(999);
        EXPECT_EQ(at, QList<std::int64_t>{start});
        at.clear();
        at << start;
    }
    // 999 + 1 = 1000 milliseconds since the registration. The test's own reference ended with the
    // block, so the pending second event must itself keep alive what it needs.
    clock.advance(1);
    EXPECT_EQ(at.size(), 2) << "the second one comes though nobody holds the controller";
    EXPECT_TRUE(alerts().empty());

    sdk().answers[QStringLiteral("wx_registerApp")] = rt::Value(false);
    // A fresh controller, so nothing left from the successful registration plays a part in the
    // refused one.
    const auto refused = rt::make<WechatOauthController>(rt::Value::null(), rt::toValue(entry));
    EXPECT_FALSE(refused->register_());
    // A full second passes to show that the fault is not announced twice, as a success is: there
    // is still exactly one alert.
    clock.advance(1000);
    EXPECT_EQ(alertMessages(), QStringList{"授权失败,请重试"});
}

TEST_F(OauthTest, AWechatSignInExchangesEachResponsesCodeByAGet)
{
    const auto entry = rt::make<OauthModel>();
    entry->setAppKey(QStringLiteral("wx1"));
    entry->setAppSecret(QStringLiteral("wxs"));
    const auto controller = rt::make<WechatOauthController>(rt::Value::null(), rt::toValue(entry));
    QStringList heard;
    controller->addEventListener(OauthController::AUTHORIZE_SUCCESS,
                                 rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    // Comes before the response, since the controller must be waiting for one. The messaging app's
    // answer is then raised by hand on the shared context, with "c9" as the code to exchange.
    controller->authorize();
    os::device::extension::sns::SnsContext::instance()->dispatchEvent(rt::make<rt::DataEvent>(
        QStringLiteral("response"), false, false, rt::Value(rt::PlainObject::create({{"code", rt::Value("c9")}}))));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    // No answer was prepared, so the uid and the token are those the development server gives of
    // its own accord.
    EXPECT_EQ(entry->uid(), "oW1");
    EXPECT_FALSE(entry->token().isEmpty());
    const auto requests = server.shareServices().receivedAt(ShareServices::WECHAT_TOKEN_PATH);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().method, "GET");
    // Here the values travel in the address, unlike the microblog service's POST, and their order
    // is checked too. The code is the one from the response event.
    EXPECT_EQ(requests.first().query, "appid=wx1&secret=wxs&code=c9&grant_type=authorization_code");
}

} // namespace
