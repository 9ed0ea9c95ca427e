/*
 * Checks that the network manager announces a changed network exactly once, with the old and the
 * new value, and that asking it to monitor changes nothing. The fixture takes the manager after
 * the kernel setup, and listen() collects its change events from then on, so a test calls it
 * before the step it wants to observe.
 */
#include "os/kernel/net/NetworkManager.h"

#include "../KernelTestSupport.h"
#include "os/kernel/event/ChangeEvent.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::event::ChangeEvent;
using os::kernel::net::NetworkManager;

struct NetworkManagerTest : kerneltest::KernelTest {
    void SetUp() override
    {
        KernelTest::SetUp();
        manager = NetworkManager::getInstance();
    }

    std::shared_ptr<NetworkManager> manager;
    std::vector<std::shared_ptr<ChangeEvent>> changes;

    void listen()
    {
        manager->addEventListener(NetworkManager::NETWORK_CHANGE, rt::Listener::function([this](const rt::EventPtr& e) {
                                      // An event of another type is stored as a null pointer, so
                                      // the count stays right and the test asserts the pointer
                                      // before reading it.
                                      changes.push_back(std::dynamic_pointer_cast<ChangeEvent>(e));
                                  }));
    }
};

TEST_F(NetworkManagerTest, AnnouncesEachChangeOfTheNetworkWithOldAndNewValue)
{
    listen();
    // "any" is the starting value, so setting it again is no change.
    manager->setNetwork(QStringLiteral("any"));
    EXPECT_TRUE(changes.empty());

    manager->setNetwork(QStringLiteral("office"));
    manager->setNetwork(rt::Value::null());
    ASSERT_EQ(changes.size(), 2u);
    ASSERT_TRUE(changes[0]);
    EXPECT_EQ(changes[0]->oldValue.toString(), QStringLiteral("any"));
    EXPECT_EQ(changes[0]->newValue.toString(), QStringLiteral("office"));
    EXPECT_EQ(changes[0]->source.objectPtr(), manager.get());
    EXPECT_TRUE(changes[0]->kind.isNull());
    EXPECT_TRUE(changes[0]->property.isNull());
    EXPECT_FALSE(changes[0]->bubbles() || changes[0]->cancelable());
    EXPECT_TRUE(changes[1]->newValue.isNull());
    EXPECT_TRUE(manager->network().isNull());
    // Null and undefined are the same network.
    manager->setNetwork(rt::Value());
    // The network was null already, so the undefined value adds no third event.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(NetworkManagerTest, KeepsOneEmptyListAndNeverProbes)
{
    const auto networks = manager->networks();
    ASSERT_TRUE(networks);
    EXPECT_EQ(networks->length(), 0);
    // The same list object comes back on each of these calls, not an equal copy.
    EXPECT_EQ(manager->networks(), networks);
    listen();
    EXPECT_FALSE(manager->monitor(3));
    EXPECT_EQ(manager->network().toString(), QStringLiteral("any"));
    EXPECT_TRUE(changes.empty());
    // Readable by name, as bindings read it.
    EXPECT_EQ(manager->readProperty(QStringLiteral("network")).toString(), QStringLiteral("any"));
}

} // namespace
