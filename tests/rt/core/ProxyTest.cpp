/*
 * Checks how a proxy routes access: names that a class registers go straight to the registered
 * accessor or method, and other names end up in overridable hooks. Recorder keeps undeclared
 * values in a side table and logs the accesses that reach its hooks, so a test can compare that
 * log with the exact sequence it expects. Access comes both through a wrapping Value and through
 * the object's own methods, and both end in the same log. Bare registers the proxy base but
 * overrides no hook, so its accesses have to throw.
 */
#include "rt/core/Proxy.h"

#include "rt/core/Class.h"
#include "rt/core/DynamicProperties.h"
#include "rt/core/Error.h"

#include <gtest/gtest.h>

namespace proxytest {

// A proxy over its own table that records which hook each access reached,
// with one declared accessor and one declared method that must bypass the hooks.
class Recorder final : public rt::Proxy {
    RT_OBJECT
public:
    QStringList calls;
    rt::DynamicProperties table;

    int declared() const { return m_declared; }
    void setDeclared(int value) { m_declared = value; }

protected:
    rt::Value getProperty(const QString& name) override
    {
        calls << "get " + name;
        return table.value(name);
    }
    void setProperty(const QString& name, const rt::Value& value) override
    {
        calls << "set " + name;
        table.insert(name, value);
    }
    bool hasProperty(const QString& name) override
    {
        calls << "has " + name;
        return table.contains(name);
    }
    bool deleteProperty(const QString& name) override
    {
        calls << "delete " + name;
        return table.remove(name);
    }
    rt::Value callProperty(const QString& name, const rt::ValueList& args) override
    {
        QStringList texts;
        for (const rt::Value& a : args)
            texts << a.toString();
        calls << "call " + name + "(" + texts.join(",") + ")";
        // Answering with the argument count lets a caller see that the arguments arrived and that
        // the hook's result is passed back: two arguments give 2.
        return rt::Value(static_cast<int>(args.size()));
    }
    // The indexes are one-based because 0 means the end. With three names the walk goes from 0 to
    // 1, 2, 3 and back to 0; with none, 0 leads straight to 0.
    int nextNameIndex(int index) override { return index < table.size() ? index + 1 : 0; }
    // Undoes the one-based offset. Index 0 would read position -1, so this must be asked only for
    // non-zero results of nextNameIndex.
    rt::Value nextName(int index) override { return table.names().at(index - 1); }

private:
    int m_declared = 7;
};

// Overrides nothing: every hook must refuse.
class Bare final : public rt::Proxy {
    RT_OBJECT
};

RT_DEFINE_CLASS(Recorder, "test.proxy::Recorder", b)
{
    b.base<rt::Proxy>()
        .property("declared", &Recorder::declared, &Recorder::setDeclared)
        .method("ping", [](Recorder&, const rt::ValueList&) { return rt::Value("pong"); });
}

RT_DEFINE_CLASS(Bare, "test.proxy::Bare", b)
{
    b.base<rt::Proxy>();
}

TEST(Proxy, UndeclaredAccessReachesTheHooksAndDeclaredMembersDoNot)
{
    const auto proxy = rt::make<Recorder>();
    const rt::Value p(proxy);

    p.set("title", "Hello");
    EXPECT_EQ(p.get("title").toString(), "Hello");
    EXPECT_TRUE(p.has("title"));
    EXPECT_TRUE(proxy->hasOwnProperty("title"));
    EXPECT_FALSE(p.has("missing"));
    EXPECT_TRUE(proxy->deleteKey("title"));
    EXPECT_FALSE(proxy->deleteKey("title"));
    // "has title" stands twice because Value::has and hasOwnProperty each reach the hook. The
    // second delete is logged too, although the table no longer holds the name.
    EXPECT_EQ(proxy->calls, QStringList({"set title", "get title", "has title", "has title", "has missing",
                                         "delete title", "delete title"}));

    proxy->calls.clear();
    p.set("declared", 9);
    EXPECT_EQ(p.get("declared").toInt(), 9);
    EXPECT_TRUE(p.has("declared"));
    EXPECT_TRUE(p.has("ping"));
    // A declared member is not deletable: the answer is false, and the delete hook is not even
    // asked, as the empty log shows.
    EXPECT_FALSE(proxy->deleteKey("declared"));
    EXPECT_EQ(proxy->invokeMethod("ping", {}).toString(), "pong");
    EXPECT_TRUE(proxy->calls.isEmpty());
}

TEST(Proxy, EnumerationWalksTheIndexHooksInOrder)
{
    const auto proxy = rt::make<Recorder>();
    // The names are unsorted on purpose, so a walk that sorted them would not pass.
    for (const char* name : {"b", "a", "c"})
        proxy->writeProperty(name, 1);
    EXPECT_EQ(proxy->keys(), QStringList({"b", "a", "c"}));
    EXPECT_TRUE(rt::make<Recorder>()->keys().isEmpty());
}

TEST(Proxy, CallsOfUndeclaredMethodsCarryTheirArguments)
{
    const auto service = rt::make<Recorder>();
    const rt::Value answer = service->invokeMethod("getHomePageList", {rt::Value(1), rt::Value("two")});
    EXPECT_EQ(answer.toInt(), 2);
    EXPECT_EQ(service->calls, QStringList({"call getHomePageList(1,two)"}));
}

TEST(Proxy, HooksThatASubclassLeavesOutRefuse)
{
    const auto bare = rt::make<Bare>();
    EXPECT_THROW(bare->readProperty("x"), rt::IllegalOperationError);
    EXPECT_THROW(bare->writeProperty("x", 1), rt::IllegalOperationError);
    EXPECT_THROW(bare->containsProperty("x"), rt::IllegalOperationError);
    EXPECT_THROW(bare->deleteKey("x"), rt::IllegalOperationError);
    EXPECT_THROW(bare->keys(), rt::IllegalOperationError);
    EXPECT_THROW(bare->invokeMethod("x", {}), rt::IllegalOperationError);
}

} // namespace proxytest
