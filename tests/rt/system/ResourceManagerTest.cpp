/*
 * Checks that the shared resource manager starts with the en_US locale chain and sends a change
 * event only when a different chain is set.
 */
#include "rt/system/ResourceManager.h"

#include "rt/events/Event.h"
#include "rt/core/Singletons.h"

#include <gtest/gtest.h>

namespace {

struct ResourceManagerTest : ::testing::Test {
    void SetUp() override { rt::Singletons::resetAll(); }
    void TearDown() override { rt::Singletons::resetAll(); }
};

TEST_F(ResourceManagerTest, AnnouncesAChangeOfTheLocaleChainOnly)
{
    const auto rm = rt::ResourceManager::getInstance();
    EXPECT_EQ(rm, rt::ResourceManager::getInstance());
    EXPECT_EQ(rm->localeChain(), QStringList{"en_US"});

    int changes = 0;
    rm->addEventListener(rt::Event::CHANGE, rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    rm->setLocaleChain({"zh_CN", "en_US"});
    EXPECT_EQ(rm->localeChain(), QStringList({"zh_CN", "en_US"}));
    EXPECT_EQ(changes, 1);
    // Setting an equal chain is silent, so the count stays at 1; the shorter chain below differs
    // and raises it to 2.
    rm->setLocaleChain({"zh_CN", "en_US"});
    EXPECT_EQ(changes, 1);
    rm->setLocaleChain({"en_US"});
    EXPECT_EQ(changes, 2);
}

} // namespace
