// The server's sessions: found by cookie while in use, gone when idle too
// long, and at the cap the one unused the longest makes room for a new one.

#include "devserver/SessionStore.h"

#include "rt/loop/TestClock.h"

#include <gtest/gtest.h>

namespace devservertest {

using devserver::SessionStore;

QByteArray cookieOf(const std::shared_ptr<devserver::Session>& session)
{
    return session->id.toLatin1();
}

TEST(SessionStoreTest, AtTheCapTheSessionUnusedLongestGoesFirst)
{
    rt::TestClock clock;
    SessionStore store;
    store.setMaxSessions(3);
    const QByteArray a = cookieOf(store.create());
    clock.advance(10);
    const QByteArray b = cookieOf(store.create());
    clock.advance(10);
    const QByteArray c = cookieOf(store.create());
    clock.advance(10);
    ASSERT_TRUE(store.find(a)) << "a used again: b is now the oldest";
    const std::shared_ptr<devserver::Session> renewed = store.find(c);
    store.renew(*renewed);
    const QByteArray d = cookieOf(store.create());
    EXPECT_EQ(store.size(), 3);
    EXPECT_FALSE(store.find(b));
    EXPECT_TRUE(store.find(a));
    EXPECT_TRUE(store.find(cookieOf(renewed))) << "a renewed session keeps its place";
    EXPECT_TRUE(store.find(d));

    // Finding is a use: of a, c and d, found in that order just now, a goes next.
    store.create();
    EXPECT_FALSE(store.find(a));
    EXPECT_TRUE(store.find(cookieOf(renewed)));
    EXPECT_EQ(store.size(), 3);
}

TEST(SessionStoreTest, IdleSessionsGoAtTheNextCreationAndFindNothing)
{
    rt::TestClock clock;
    SessionStore store;
    store.setIdleTimeout(1000);
    const QByteArray old = cookieOf(store.create());
    clock.advance(600);
    const QByteArray used = cookieOf(store.create());
    clock.advance(600);
    ASSERT_TRUE(store.find(used));
    store.create();
    EXPECT_EQ(store.size(), 2) << "the idle one is dropped";
    EXPECT_FALSE(store.find(old));
    clock.advance(1000);
    EXPECT_FALSE(store.find(used)) << "idle too long";
    EXPECT_EQ(store.size(), 1);
}

} // namespace devservertest
