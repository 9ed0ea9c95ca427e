/*
 * Exercises the application's lifecycle hooks: a replaceable quit handler, notices sent to
 * listeners on a shared notifier, the foreground state and a run-in-background flag. All of this
 * lives in singletons, so the fixture resets them around each test, and most tests also reset
 * midway to show that handlers, listeners and state are dropped.
 */
#include "rt/system/Lifecycle.h"

#include "rt/core/Singletons.h"

#include <gtest/gtest.h>

namespace {

// The reset afterwards matters as much as the one before: handlers and listeners capture locals of
// the test body by reference and must not be called once that body has returned.
struct LifecycleTest : ::testing::Test {
    void SetUp() override { rt::Singletons::resetAll(); }
    void TearDown() override { rt::Singletons::resetAll(); }
};

TEST_F(LifecycleTest, QuitRunsTheInjectedHandlerUntilReset)
{
    int quits = 0;
    // The setter returns the handler it replaces, which tests false here because none was set.
    EXPECT_FALSE(rt::Lifecycle::setQuitHandler([&] { ++quits; })) << "the default handler is none";
    rt::Lifecycle::quit();
    rt::Lifecycle::quit();
    EXPECT_EQ(quits, 2);

    rt::Singletons::resetAll();
    rt::Lifecycle::quit(); // Qt's quit, without a running loop: nothing happens
    EXPECT_EQ(quits, 2) << "the recorder went with the reset";
}

TEST_F(LifecycleTest, NoticesReachTheirListenersAndAnExitMayBePrevented)
{
    QStringList heard;
    bool prevent = false;
    const auto notifier = rt::Lifecycle::notifier();
    for (const QString& type : {rt::Lifecycle::EXITING, rt::Lifecycle::DEACTIVATE, rt::Lifecycle::ACTIVATE})
        notifier->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& event) {
                                       // Both locals are captured by reference, so setting prevent
                                       // later changes what the already registered listeners do.
                                       heard << event->type();
                                       if (prevent)
                                           event->preventDefault();
                                   }));
    EXPECT_TRUE(rt::Lifecycle::notifyExiting());
    rt::Lifecycle::notifyDeactivate();
    rt::Lifecycle::notifyActivate();
    prevent = true;
    EXPECT_FALSE(rt::Lifecycle::notifyExiting()) << "the exiting notice is cancelable";
    EXPECT_EQ(heard, QStringList({"exiting", "deactivate", "activate", "exiting"}));

    rt::Singletons::resetAll();
    EXPECT_NE(rt::Lifecycle::notifier(), notifier) << "each test starts with a fresh notifier";
    EXPECT_TRUE(rt::Lifecycle::notifyExiting());
    // The listeners were registered on the old notifier, so the exit just announced on the new one
    // adds nothing to the four notices heard before.
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(LifecycleTest, ForegroundReportsGiveOneNoticePerChange)
{
    QStringList heard;
    const auto notifier = rt::Lifecycle::notifier();
    for (const QString& type : {rt::Lifecycle::DEACTIVATE, rt::Lifecycle::ACTIVATE})
        notifier->addEventListener(type,
                                   rt::Listener::function([&](const rt::EventPtr& event) { heard << event->type(); }));
    EXPECT_TRUE(rt::Lifecycle::foreground()) << "the program starts in the foreground";
    // The host reports every state it passes through: inactive, then hidden, ...
    for (const bool foreground : {true, false, false, true, true, false})
        rt::Lifecycle::setForeground(foreground);
    // Only a report that differs from the current state gives a notice. The first true matches the
    // starting state, the second false and the repeated true are dropped, which leaves three of
    // the six.
    EXPECT_EQ(heard, QStringList({"deactivate", "activate", "deactivate"}));

    rt::Singletons::resetAll();
    // The last report above was false, so only the reset can have made this true.
    EXPECT_TRUE(rt::Lifecycle::foreground()) << "a reset brings the program back to the foreground";
}

TEST_F(LifecycleTest, TheBackgroundFlagIsKeptUntilReset)
{
    EXPECT_FALSE(rt::Lifecycle::runInBackground());
    rt::Lifecycle::setRunInBackground(true);
    EXPECT_TRUE(rt::Lifecycle::runInBackground());
    rt::Singletons::resetAll();
    EXPECT_FALSE(rt::Lifecycle::runInBackground());
}

} // namespace
