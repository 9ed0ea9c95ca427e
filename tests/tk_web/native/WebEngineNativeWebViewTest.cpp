// The web view on the browser engine: pages from local strings and files
// (no network), the navigation events with the full address, a cancelled
// change that keeps the page where it was, scripts by "javascript:"
// addresses, snapshots and disposal. The engine works in processes of its
// own, so these tests wait for its answers on Qt's event loop (bounded, never
// a fixed sleep).

#include "tk/native/WebEngineNativeWebView.h"

#include "rt/events/ErrorEvent.h"
#include "tk/QStringPrinter.h"
#include "tk/core/Stage.h"
#include "tk/events/LocationChangeEvent.h"
#include "tk/native/NativeOverlay.h"
#include "tk/native/NativeWebViewFactory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>

using namespace tk;

namespace {

// Runs Qt's loop until `done` holds or 20 s pass (the engine answers within
// a fraction of that; the bound only keeps a broken engine from hanging CI).
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

const QString PAGE = QStringLiteral("<!DOCTYPE html><html><head><title>first</title></head>"
                                    "<body style='margin:0;background:#cc0000'><h1>页面</h1></body></html>");

class WebEngineNativeWebViewTest : public ::testing::Test {
protected:
    Stage stage{QSizeF(360, 640), 1};
    std::shared_ptr<WebEngineNativeWebView> view;
    QStringList log;

    void SetUp() override
    {
        view = std::dynamic_pointer_cast<WebEngineNativeWebView>(NativeWebViewFactory::create());
        ASSERT_TRUE(view) << "the installed maker makes engine views";
        for (const QString& type : {LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE,
                                    rt::Event::COMPLETE, rt::ErrorEvent::ERROR})
            view->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                       const auto* change = dynamic_cast<LocationChangeEvent*>(e.get());
                                       log.append(e->type() + (change ? u' ' + change->location : QString()));
                                       if (change && change->location.startsWith("tuoba:"))
                                           e->preventDefault();
                                   }));
        view->setStage(stage.root().get());
        view->setViewPort(QRectF(0, 40, 300, 200));
        stage.show();
    }
    void TearDown() override
    {
        if (view)
            view->dispose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool completed(int count = 1) const { return log.count(rt::Event::COMPLETE) >= count; }
};

TEST_F(WebEngineNativeWebViewTest, ALocalPageLoadsRunsScriptsAndKeepsItsPlaceWhenAPageMessageIsCancelled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = QUrl::fromLocalFile(folder.path() + u'/').toString();
    view->loadString(PAGE, "text/html", base);
    ASSERT_TRUE(waitFor([&] { return completed(); })) << log.join(" | ").toStdString();
    EXPECT_EQ(log, (QStringList{"locationChange " + base, "complete"})) << "the app's own content asks nobody";
    EXPECT_EQ(view->location(), base);
    EXPECT_EQ(view->title(), "first");

    view->loadURL("javascript:document.title%20=%20'second'");
    ASSERT_TRUE(waitFor([&] { return view->title() == "second"; }));
    EXPECT_EQ(view->location(), base) << "a script address goes nowhere";

    // The page bridge's way out: the page moves itself to an address the app reads and cancels.
    log.clear();
    view->loadURL("javascript:location.href='tuoba:[WVData]abc'");
    ASSERT_TRUE(waitFor([&] { return !log.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList{"locationChanging tuoba:[WVData]abc"});
    EXPECT_EQ(view->location(), base) << "the cancelled change keeps the page where it was";
    EXPECT_EQ(view->title(), "second") << "the same page, not a new one";
}

TEST_F(WebEngineNativeWebViewTest, FilesGoThroughLocationChangingAndHistoryAndAMissingOneIsAnError)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("page.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PAGE.toUtf8());
    file.close();
    const QString url = QUrl::fromLocalFile(file.fileName()).toString() + "?code=a%20b";
    view->loadURL(url);
    ASSERT_TRUE(waitFor([&] { return completed(); })) << log.join(" | ").toStdString();
    EXPECT_EQ(log, (QStringList{"locationChanging " + url, "locationChange " + url, "complete"}))
        << "the full location, query included";

    // History: a second page, then back to the first.
    QFile second(folder.filePath("second.html"));
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    second.write("<html><body>2</body></html>");
    second.close();
    view->loadURL(QUrl::fromLocalFile(second.fileName()).toString());
    ASSERT_TRUE(waitFor([&] { return completed(2); }));
    EXPECT_TRUE(view->isHistoryBackEnabled());
    EXPECT_FALSE(view->isHistoryForwardEnabled());
    log.clear();
    view->historyBack();
    ASSERT_TRUE(waitFor([&] { return completed(); }));
    EXPECT_EQ(view->location(), url);
    EXPECT_TRUE(view->isHistoryForwardEnabled());

    log.clear();
    view->loadURL(QUrl::fromLocalFile(folder.filePath("missing.html")).toString());
    ASSERT_TRUE(waitFor([&] { return log.contains("error"); })) << log.join(" | ").toStdString();
    EXPECT_FALSE(log.contains("complete"));
}

TEST_F(WebEngineNativeWebViewTest, TheViewStandsAtItsViewPortAndSnapshotsIt)
{
    view->loadString(PAGE);
    ASSERT_TRUE(waitFor([&] { return completed(); }));
    QWebEngineView* engineView = view->view();
    ASSERT_TRUE(engineView);
    ASSERT_TRUE(waitFor([&] { return engineView->parentWidget() == stage.window(); }));
    EXPECT_EQ(engineView->geometry(), QRect(0, 40, 300, 200));
    EXPECT_EQ(view->location(), "about:blank");

    // The page paints a moment after it loaded, its heading a frame or two later.
    const auto dark = [](const QImage& image, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(image.pixel(x, y)).red() < 60)
                    return true;
        return false;
    };
    QImage snapshot;
    ASSERT_TRUE(waitFor([&] {
        snapshot = view->snapshot();
        const QColor background(snapshot.pixel(150, 150));
        return background.red() > 150 && background.green() < 60 && dark(snapshot, QRect(0, 0, 100, 60));
    })) << "the page's red background and its heading show";
    EXPECT_EQ(snapshot.size(), QSize(300, 200));
    // The stage's own image shows the page at its place.
    const QImage screen = stage.renderToImage();
    EXPECT_GT(QColor(screen.pixel(150, 190)).red(), 150);
    EXPECT_GT(QColor(screen.pixel(150, 20)).green(), 200) << "above the view port: the stage";

    view->setStage(nullptr);
    EXPECT_EQ(engineView->parentWidget(), nullptr) << "detached, the view leaves the window";
}

TEST_F(WebEngineNativeWebViewTest, DisposeFreesTheEngineView)
{
    QPointer<QWebEngineView> engineView = view->view();
    ASSERT_TRUE(engineView);
    view->dispose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(engineView);
    EXPECT_TRUE(view->isDisposed());
    view->loadURL("about:blank");
    EXPECT_EQ(view->location(), QString());
    EXPECT_EQ(view->snapshot().size(), QSize(300, 200));
}

} // namespace
