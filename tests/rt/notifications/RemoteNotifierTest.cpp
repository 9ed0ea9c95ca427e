/*
 * Checks the notifier without a platform behind it and with a fake one installed, then that a
 * token event survives being copied. The fake counts only while its Installed object lives: inside
 * that scope create() returns the device's notifier, and after it create() no longer gives the
 * fake.
 */
#include "rt/notifications/RemoteNotifier.h"

#include "rt/notifications/RemoteNotificationEvent.h"
#include "support/FakeRemoteNotifier.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteNotifierTest, WithoutAPlatformNoStyleIsSupportedAndNothingComes)
{
    const auto notifier = rt::RemoteNotifier::create();
    EXPECT_TRUE(notifier->supportedNotificationStyles().isEmpty());
    notifier->subscribe({rt::RemoteNotifier::ALERT});
    {
        testsupport::FakeRemoteNotifier::Installed device;
        EXPECT_EQ(rt::RemoteNotifier::create(), device.notifier);
    }
    EXPECT_FALSE(std::dynamic_pointer_cast<testsupport::FakeRemoteNotifier>(rt::RemoteNotifier::create()));
}

TEST(RemoteNotifierTest, ATokenEventKeepsItsTokenWhenDispatchedAgain)
{
    testsupport::FakeRemoteNotifier notifier;
    QStringList tokens;
    notifier.addEventListener(rt::RemoteNotificationEvent::TOKEN, rt::Listener::function([&](const rt::EventPtr& e) {
                                  tokens << std::static_pointer_cast<rt::RemoteNotificationEvent>(e)->tokenId();
                              }));
    notifier.deliverToken(QStringLiteral("t1"));
    // The listener casts without a check, so clone() has to return the derived event with its
    // token, or t2 would not be heard.
    const auto copy = std::static_pointer_cast<rt::RemoteNotificationEvent>(
        rt::make<rt::RemoteNotificationEvent>(rt::RemoteNotificationEvent::TOKEN, false, false, rt::Value(), "t2")
            ->clone());
    notifier.dispatchEvent(copy);
    EXPECT_EQ(tokens, (QStringList{"t1", "t2"}));
}

} // namespace
