// The web view and its page script on the browser engine: a local page tells
// the app it has loaded, app and page call each other with replies, the page
// spaces its messages, a ready handler that throws stops no other, and a page
// elsewhere cannot talk to the app. The engine answers in its own processes,
// so these tests wait on Qt's loop (bounded, never a fixed sleep).

#include "devserver/DevServer.h"
#include "os/mobile/media/WebView.h"
#include "os/mobile/media/WebViewEvent.h"
#include "os/mobile/media/WebViewLocal.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/Array.h"
#include "rt/core/Singletons.h"
#include "rt/json/Json.h"
#include "rt/system/Capabilities.h"
#include "tk/QStringPrinter.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/LocationChangeEvent.h"
#include "tk/popups/PopUpManager.h"
#include "tk/primitives/BitmapImage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using os::mobile::media::WebView;
using os::mobile::media::WebViewEvent;
using os::mobile::media::WebViewLocal;

bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        tk::LayoutManager::getInstance().validateNow();
    }
    return done();
}

// A page with the page script's calls spaced 40 ms apart.
QString page(const QString& body)
{
    return "<!DOCTYPE html><html><head><meta charset='utf-8'></head>"
           "<body style='margin:0;background:#1565c0;color:#fff;font:24px sans-serif'>"
           "<script>WebView.setCallDelay(40);</script>" +
           body + "</body></html>";
}

struct WebViewEngineTest : ::testing::Test {
    QTemporaryDir folder;
    std::optional<tk::Stage> stage;
    std::shared_ptr<WebView> view;
    QStringList heard;

    void SetUp() override
    {
        rt::Singletons::resetAll();
        WebViewLocal::setFolders({folder.filePath("storage"), folder.filePath("cache"), folder.filePath("docs"),
                                  folder.filePath("package"), folder.filePath("app")});
        stage.emplace(QSizeF(360, 640), 1);
        view = rt::make<WebView>();
        view->setWidth(360);
        view->setHeight(400);
        view->addCallback("echo", [this](const rt::ValueList& args) {
            heard.append("echo " + rt::Json::stringify(rt::Value(rt::Array::create(args))));
            return args.empty() ? rt::Value() : args.front();
        });
        view->addEventListener(WebViewEvent::DOM_LOADED, rt::Listener::function([this](const rt::EventPtr& e) {
                                   heard.append(
                                       "DOM_LOADED " +
                                       rt::Json::stringify(std::static_pointer_cast<WebViewEvent>(e)->domLoadedData));
                               }));
        view->addEventListener(WebViewEvent::DEVICE_READY,
                               rt::Listener::function([this](const rt::EventPtr&) { heard.append("DEVICE_READY"); }));
        stage->root()->addChild(view);
        stage->show();
        tk::LayoutManager::getInstance().validateNow();
        ASSERT_TRUE(view->nativeView());
    }
    void TearDown() override
    {
        view->dispose();
        view.reset();
        stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rt::Singletons::resetAll();
    }
    // Runs a script in the page and waits for the title it sets. Each call
    // has a marker of its own (two calls may fall within one millisecond), so
    // that the title of the one before is never taken for its answer.
    QString evaluate(const QString& expression)
    {
        static int evaluations = 0;
        const QString marker = QStringLiteral("eval%1").arg(++evaluations);
        view->loadURL("javascript:document.title='" + marker + ":'+(" + expression + ")");
        QString title;
        waitFor([&] { return (title = view->title()).startsWith(marker + ":"); });
        return title.mid(marker.size() + 1);
    }
};

TEST_F(WebViewEngineTest, ALocalPageReportsItselfAndAppAndPageCallEachOther)
{
    view->loadString(page("<script>"
                          "WebView.domLoaded(function () { return {page: 'index', n: 1}; });"
                          "function greet(name) { return 'hello ' + name; }"
                          "var app = {slow: function (x) { return x * 2; }};"
                          "WebView.ready(function () { throw 'first'; });"
                          "WebView.ready(function () { window.secondRan = true; });"
                          "</script>"));
    ASSERT_TRUE(waitFor([&] { return heard.contains("DEVICE_READY"); })) << heard.join(" | ").toStdString();
    EXPECT_EQ(heard.first(), "DOM_LOADED {\"page\":\"index\",\"n\":1}");
    EXPECT_EQ(evaluate("window.secondRan === true"), "true") << "a throwing ready handler stops no other";
    EXPECT_TRUE(view->location().startsWith("file://")) << view->location().toStdString();

    // App -> page, twice before the first reply: each reply to its own callback.
    QStringList replies;
    view->call("greet", [&](const rt::ValueList& a) { return replies.append("1 " + a.at(0).toString()), rt::Value(); },
               {QStringLiteral("a b/é")});
    view->call("app.slow",
               [&](const rt::ValueList& a) { return replies.append("2 " + a.at(0).toString()), rt::Value(); }, {21});
    ASSERT_TRUE(waitFor([&] { return replies.size() == 2; })) << replies.join(" | ").toStdString();
    EXPECT_EQ(replies, (QStringList{"1 hello a b/é", "2 42"}));

    // Page -> app with a reply, the record of file paths, and a function that returns nothing.
    heard.clear();
    view->loadURL("javascript:WebView.call('echo', function (r) { document.title = 'reply ' + r; }, 'a b/é', 7)");
    ASSERT_TRUE(waitFor([&] { return view->title() == "reply a b/é"; })) << view->title().toStdString();
    EXPECT_EQ(heard, QStringList{"echo [\"a b/é\",7]"});
    view->loadURL("javascript:WebView.call('___getFilePaths', function (p) { document.title = 'paths ' + "
                  "p.extensions.join(',') + ' ' + (p.rootPath === WebView.getFilePath('jsfile:/a.HTML')"
                  ".slice(0, p.rootPath.length)); })");
    ASSERT_TRUE(waitFor([&] { return view->title().startsWith("paths"); }));
    EXPECT_EQ(view->title(), "paths html,htm,css,js true");
    view->loadURL(
        "javascript:WebView.call('___onDeviceReady', function (r) { document.title = 'null? ' + (r === null); })");
    ASSERT_TRUE(waitFor([&] { return view->title().startsWith("null?"); }));
    EXPECT_EQ(view->title(), "null? true");
}

TEST_F(WebViewEngineTest, APageFileIsTakenFromTheCacheOnlyWhenItsNameEndsInAProcessedExtension)
{
    view->loadString(page(""));
    ASSERT_TRUE(waitFor([&] { return heard.contains("DEVICE_READY"); }));
    const QString cached = WebViewLocal::getRootPath();
    const QString source = WebViewLocal::getSourceRootPath();
    EXPECT_EQ(evaluate("WebView.getFilePath('jsfile:/pages/b.HTML')"), cached + "/pages/b.HTML");
    EXPECT_EQ(evaluate("WebView.getFilePath('jsfile:/a.json')"), source + "/a.json");
    EXPECT_EQ(evaluate("WebView.getFilePath('jsfile:/xhtml')"), source + "/xhtml");
}

TEST_F(WebViewEngineTest, QuickPageCallsLeaveOneCallDelayApart)
{
    view->loadString(page("<script>WebView.setCallDelay(300);</script>"));
    ASSERT_TRUE(waitFor([&] { return heard.contains("DEVICE_READY"); }));
    heard.clear();
    std::vector<qint64> arrivals;
    view->addCallback("tick", [&](const rt::ValueList&) {
        arrivals.push_back(QDateTime::currentMSecsSinceEpoch());
        return rt::Value();
    });
    // More than one call delay after the page's last call, three calls at once.
    QDeadlineTimer pause(400);
    waitFor([&] { return pause.hasExpired(); }, 1000);
    const qint64 sent = QDateTime::currentMSecsSinceEpoch();
    view->loadURL("javascript:WebView.call('tick');WebView.call('tick');WebView.call('tick')");
    ASSERT_TRUE(waitFor([&] { return arrivals.size() == 3; }));
    // Lower bounds from the moment the calls were made: a loaded machine
    // delivers late, never early. (The gap between two arrivals is no bound:
    // the one before may be delivered late and the next on time.)
    EXPECT_GE(arrivals[1] - sent, 300 - 20) << "one call delay";
    EXPECT_GE(arrivals[2] - sent, 600 - 20) << "two call delays";
}

TEST_F(WebViewEngineTest, APageElsewhereCannotTalkToTheApp)
{
    int messages = 0;
    view->nativeView()->addEventListener(
        tk::LocationChangeEvent::LOCATION_CHANGING, rt::Listener::function([&](const rt::EventPtr& e) {
            const auto change = std::static_pointer_cast<tk::LocationChangeEvent>(e);
            messages += change->location.contains("WVData") || change->location.contains("applink");
        }),
        false, 1);
    view->nativeView()->loadString(WebViewLocal::injectScript(page("<p>elsewhere</p>")), "text/html",
                                   "http://elsewhere.test/");
    ASSERT_TRUE(waitFor([&] { return messages >= 2; })) << "the page script's own start-up messages";
    view->loadURL("javascript:WebView.call('echo', null, 'x');location.href='applink:/%2E%2E/%2E%2E/x'");
    ASSERT_TRUE(waitFor([&] { return messages >= 4; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.isEmpty()) << heard.join(" | ").toStdString();
    EXPECT_EQ(view->location(), "http://elsewhere.test/") << "cancelled, not followed";

    // A local link that leaves the cache is refused on a local page too.
    view->loadString(page("<p>local</p>"));
    ASSERT_TRUE(waitFor([&] { return heard.contains("DEVICE_READY"); }));
    const QString local = view->location();
    const int before = messages;
    view->loadURL("javascript:location.href='applink:/%2E%2E/%2E%2E/x'");
    ASSERT_TRUE(waitFor([&] { return messages > before; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->location(), local);
}

TEST_F(WebViewEngineTest, APageOfTheApplicationServerCarriesThePageSideItself)
{
    devserver::DevServerOptions options;
    options.staticRoot = QStringLiteral(VESK_DEVSERVER_STATIC);
    devserver::DevServer server(options);
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    controller->setServer(rt::Value(server.baseUrl() + "/"));

    view->setUri(server.baseUrl() + "/bridge.html?id=1");
    ASSERT_TRUE(waitFor([&] { return heard.contains("DEVICE_READY"); })) << heard.join(" | ").toStdString();
    EXPECT_EQ(heard.first(), "DOM_LOADED {\"page\":\"bridge\",\"origin\":\"" + server.baseUrl() + "\"}");
    QString reply;
    view->call("greet", [&](const rt::ValueList& a) { return reply = a.at(0).toString(), rt::Value(); },
               {QStringLiteral("服务器")});
    ASSERT_TRUE(waitFor([&] { return !reply.isEmpty(); }));
    EXPECT_EQ(reply, "hello 服务器");

    // The same page on another origin of this machine is not the server.
    heard.clear();
    view->setUri("http://localhost:" + QString::number(server.port()) + "/bridge.html");
    ASSERT_TRUE(waitFor([&] { return view->title() == "Vesk+ 页面桥"; }));
    QDeadlineTimer settle(600);
    waitFor([&] { return settle.hasExpired(); }, 1000);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(" | ").toStdString();
}

TEST_F(WebViewEngineTest, ScreenshotOfAPageAndItsSnapshotUnderAPopUp)
{
    view->loadString(page("<h1 style='margin:16px'>Vesk+ 本地页面</h1><p style='margin:16px'>页面桥已连接</p>"));
    ASSERT_TRUE(waitFor([&] { return heard.contains("DEVICE_READY"); }));
    QImage shown;
    ASSERT_TRUE(waitFor([&] {
        shown = stage->renderToImage();
        return QColor(shown.pixel(300, 300)).blue() > 150;
    })) << "the page's blue shows";

    // A plain yellow panel as the pop-up.
    auto popUp = rt::make<tk::BitmapImage>();
    QImage panel(200, 120, QImage::Format_RGB32);
    panel.fill(QColor(0xff, 0xcc, 0x00));
    popUp->setImage(panel);
    popUp->setWidth(200);
    popUp->setHeight(120);
    tk::PopUpManager::getInstance().addPopUp(popUp, view);
    popUp->move(80, 200);
    ASSERT_TRUE(waitFor([&] { return view->overlapCount() == 1; }));
    EXPECT_FALSE(view->nativeView()->stage()) << "detached under the pop-up";
    ASSERT_TRUE(view->snapshotBitmap());
    const QImage snapshot = stage->renderToImage();
    EXPECT_GT(QColor(snapshot.pixel(300, 300)).blue(), 150) << "the snapshot stands in for the page";
    EXPECT_EQ(QColor(snapshot.pixel(180, 260)), QColor(0xff, 0xcc, 0x00)) << "the pop-up above it";
    if (const QByteArray dir = qgetenv("VESK_SCREENSHOT_DIR"); !dir.isEmpty()) {
        shown.save(QDir(QString::fromLocal8Bit(dir)).filePath("web_page.png"));
        snapshot.save(QDir(QString::fromLocal8Bit(dir)).filePath("web_page_snapshot.png"));
    }
    tk::PopUpManager::getInstance().removePopUp(popUp);
    ASSERT_TRUE(waitFor([&] { return view->nativeView()->stage() != nullptr; })) << "attached again";
}

} // namespace
