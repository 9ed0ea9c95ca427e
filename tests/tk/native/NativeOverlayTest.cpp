/*
 * Runs the stub web view through loads, a navigation started by the page, and a step back in its
 * history. Requests only queue work: the location events and the new address come when the test
 * clock runs what is pending. A listener can prevent the changing event, and the view then stays
 * where it was.
 */
#include "tk/QStringPrinter.h"
#include "rt/loop/TestClock.h"
#include "tk/events/LocationChangeEvent.h"
#include "tk/native/NativeWebViewFactory.h"
#include "tk/display/StageRoot.h"
#include "tk/native/StubNativeWebView.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

TEST(NativeOverlayTest, TheStubWebViewNavigatesLikeABrowserOnTheNextTurn)
{
    rt::TestClock clock;
    const auto view = std::dynamic_pointer_cast<StubNativeWebView>(NativeWebViewFactory::create());
    ASSERT_TRUE(view) << "without an engine the factory makes the stub";
    QStringList log;
    for (const QString& type :
         {LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE, QStringLiteral("complete")})
        view->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) {
                                   // Null for "complete", which is logged by its type alone.
                                   const auto* change = dynamic_cast<LocationChangeEvent*>(e.get());
                                   log.append(e->type() + (change ? QLatin1Char(' ') + change->location : QString()));
                                   // The page's own bridge addresses are cancelled.
                                   if (change && change->location.startsWith("tuoba:"))
                                       e->preventDefault();
                               }));
    auto stage = rt::make<StageRoot>();
    view->setStage(stage.get());
    view->setViewPort(QRectF(0, 48, 360, 592));
    view->loadURL("http://a/1");
    EXPECT_TRUE(log.isEmpty());
    clock.runPending();
    EXPECT_EQ(log, (QStringList{"locationChanging http://a/1", "locationChange http://a/1", "complete"}));

    view->loadURL("http://a/2");
    // Queued behind the load of the second page and run in the same turn, so the load has gone
    // through when this one is cancelled.
    view->navigateFromPage("tuoba:[WVData]abc");
    clock.runPending();
    EXPECT_EQ(view->location(), "http://a/2") << "a cancelled navigation goes nowhere";
    EXPECT_TRUE(view->isHistoryBackEnabled());
    view->historyBack();
    clock.runPending();
    EXPECT_EQ(view->location(), "http://a/1");
    EXPECT_TRUE(view->isHistoryForwardEnabled());
    // The picture has the size of the view port, not of the stage.
    EXPECT_EQ(view->snapshot().size(), QSize(360, 592));
    EXPECT_EQ(view->calls().mid(0, 3), (QStringList{"setStage on", "setViewPort 0,48,360x592", "loadURL http://a/1"}));
}

} // namespace
