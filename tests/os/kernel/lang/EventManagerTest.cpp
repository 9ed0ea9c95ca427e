/*
 * Registers two listeners on the shared event bus, sends an event, removes one of them and sends
 * it again, collecting what each hears in one ordered list.
 */
#include "os/kernel/lang/EventManager.h"

#include "../KernelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::lang::EventManager;

struct EventManagerTest : kerneltest::KernelTest {};

TEST_F(EventManagerTest, DeliversAnEventToEveryListenerOfItsType)
{
    const auto bus = EventManager::getInstance();
    QStringList heard;
    const rt::Listener first = rt::Listener::function([&](const rt::EventPtr& e) { heard << "first:" + e->type(); });
    const rt::Listener second = rt::Listener::function([&](const rt::EventPtr& e) {
        heard << "second:" + e->type();
        EXPECT_EQ(e->targetObject(), bus.get());
    });
    bus->addEventListener(QStringLiteral("saved"), first);
    bus->addEventListener(QStringLiteral("saved"), second);
    // No event of this type is sent, so the registration must add nothing to the list.
    bus->addEventListener(QStringLiteral("other"), first);

    bus->dispatchEvent(rt::makeEvent(QStringLiteral("saved")));
    bus->removeEventListener(QStringLiteral("saved"), first);
    bus->dispatchEvent(rt::makeEvent(QStringLiteral("saved")));
    // The first dispatch gives two lines in order of registration; after the removal the second
    // dispatch reaches only the listener that is left.
    EXPECT_EQ(heard, (QStringList{"first:saved", "second:saved", "second:saved"}));
}

} // namespace
