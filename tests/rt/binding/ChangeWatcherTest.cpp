/*
 * Checks that a watcher on a chain of property names hears a change at each link and reads the
 * value at the chain's end. Node and Bag are small dispatcher classes whose registrations say
 * which event announces which property. The tests build graphs of nodes, count handler calls and
 * look for listeners left behind. Others cover who keeps a watcher alive and the two binding
 * helpers, which copy the value at once and again on each change.
 */
#include "rt/binding/ChangeWatcher.h"

#include "rt/binding/BindingUtils.h"
#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"

#include <gtest/gtest.h>

namespace changewatchertest {

// A node of an object graph whose properties announce their changes in each
// of the ways a class can declare.
class Node : public rt::EventDispatcher {
    RT_OBJECT
public:
    // Bindable: "propertyChange" naming "value".
    rt::Value value() const { return m_value; }
    // std::exchange stores the new value before the event goes out, so a listener that calls
    // value() gets the new one. Setting a strictly equal value announces nothing.
    void setValue(const rt::Value& value)
    {
        const rt::Value old = std::exchange(m_value, value);
        if (!old.strictEquals(value))
            dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), QStringLiteral("value"), old, value));
    }
    // Bindable by the event "labelChanged".
    QString label() const { return m_label; }
    void setLabel(const QString& label)
    {
        if (std::exchange(m_label, label) != label)
            dispatchEvent(rt::makeEvent(QStringLiteral("labelChanged")));
    }
    // Bindable by "draftEdit", an announcement that does not commit.
    QString draft() const { return m_draft; }
    void setDraft(const QString& draft)
    {
        if (std::exchange(m_draft, draft) != draft)
            dispatchEvent(rt::makeEvent(QStringLiteral("draftEdit")));
    }
    // The change-event convention: "childChange".
    std::shared_ptr<Node> child() const { return m_child; }
    void setChild(const std::shared_ptr<Node>& child)
    {
        if (std::exchange(m_child, child) != child)
            dispatchEvent(rt::makeEvent(QStringLiteral("childChange")));
    }
    // Read-only: announces nothing.
    int depth() const { return 0; }
    int plain = 0;

private:
    rt::Value m_value = rt::Value::null();
    QString m_label;
    QString m_draft;
    std::shared_ptr<Node> m_child;
};

RT_DEFINE_CLASS(Node, "test.changewatcher::Node", b)
{
    // Each annotate call belongs to the property declared just before it. Without an event
    // argument, as for value, the event is propertyChange. child has no annotation and is
    // recognised by childChange, its name with "Change" added.
    b.base<rt::EventDispatcher>()
        .property("value", &Node::value, &Node::setValue)
        .annotate(QStringLiteral("Bindable"))
        .property("label", &Node::label, &Node::setLabel)
        .annotate(QStringLiteral("Bindable"), {{QStringLiteral("event"), QStringLiteral("labelChanged")}})
        .property("draft", &Node::draft, &Node::setDraft)
        .annotate(QStringLiteral("Bindable"), {{QStringLiteral("event"), QStringLiteral("draftEdit")},
                                               {QString(), QStringLiteral("nonCommitting")}})
        .property("child", &Node::child, &Node::setChild)
        .property("depth", &Node::depth)
        .field("plain", &Node::plain);
}

// A dynamic dispatcher whose class declares every property bindable.
class Bag : public rt::EventDispatcher {
    RT_OBJECT
};

RT_DEFINE_CLASS(Bag, "test.changewatcher::Bag", b)
{
    // The annotation is on the class, so it also covers keys that are added to the dynamic object
    // later.
    b.base<rt::EventDispatcher>().dynamic().classAnnotation(QStringLiteral("Bindable"));
}

} // namespace changewatchertest

namespace {

using changewatchertest::Bag;
using Node = changewatchertest::Node;
using rt::ChangeWatcher;

std::shared_ptr<Node> node(const rt::Value& value = rt::Value::null(), std::shared_ptr<Node> child = nullptr)
{
    auto n = rt::make<Node>();
    n->setValue(value);
    n->setChild(std::move(child));
    return n;
}

// Counts the handler's calls.
struct Calls {
    int count = 0;
    // The handler holds a plain pointer to this object, so Calls has to stay in place for as long
    // as a watcher may still call it.
    ChangeWatcher::Handler handler()
    {
        return [this](const rt::EventPtr&) { ++count; };
    }
};

TEST(ChangeWatcher, FollowsAChainAndRehooksWhenALinkInTheMiddleIsReplaced)
{
    // The graph is root, oldMiddle and a leaf with value 1, so the chain child.child.value needs a
    // listener on each of the three nodes.
    const auto oldMiddle = node(rt::Value::null(), node(1));
    const auto root = node(rt::Value::null(), oldMiddle);
    Calls calls;
    const auto watcher = ChangeWatcher::watch(root, "child.child.value", calls.handler());
    ASSERT_TRUE(watcher);
    EXPECT_EQ(watcher->getValue().toInt(), 1);
    EXPECT_EQ(calls.count, 0); // watching alone calls nothing

    oldMiddle->child()->setValue(2);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(watcher->getValue().toInt(), 2);

    const auto newMiddle = node(rt::Value::null(), node(10));
    // One replaced link gives one call, though the value at the end moves from 2 to 10 as well.
    root->setChild(newMiddle);
    EXPECT_EQ(calls.count, 2);
    EXPECT_EQ(watcher->getValue().toInt(), 10);
    // The replaced links are let go; the new ones are heard.
    EXPECT_FALSE(oldMiddle->hasEventListener("childChange"));
    EXPECT_FALSE(oldMiddle->child()->hasEventListener("propertyChange"));
    oldMiddle->child()->setValue(3);
    EXPECT_EQ(calls.count, 2);
    newMiddle->child()->setValue(11);
    EXPECT_EQ(calls.count, 3);
    EXPECT_EQ(watcher->getValue().toInt(), 11);

    watcher->unwatch();
    newMiddle->child()->setValue(12);
    root->setChild(nullptr);
    EXPECT_EQ(calls.count, 3);
    EXPECT_FALSE(root->hasEventListener("childChange"));
}

TEST(ChangeWatcher, ANullLinkReadsNullUntilItIsSet)
{
    const auto root = node();
    Calls calls;
    const auto watcher = ChangeWatcher::watch(root, "child.value", calls.handler());
    EXPECT_TRUE(watcher->getValue().isNull());

    const auto child = node(5);
    root->setChild(child);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(watcher->getValue().toInt(), 5);
    child->setValue(6); // hooked on the link that arrived
    EXPECT_EQ(calls.count, 2);
}

TEST(ChangeWatcher, HearsOnlyTheAnnouncementsOfItsProperty)
{
    const auto bag = rt::make<Bag>();
    Calls calls;
    const auto watcher = ChangeWatcher::watch(bag, "title", calls.handler());
    // Same event type, other property name: the watcher has to look at the name inside the event.
    bag->dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(bag, "other", 1, 2));
    EXPECT_EQ(calls.count, 0);
    bag->writeProperty("title", "x");
    bag->dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(bag, "title", rt::Value::null(), "x"));
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(watcher->getValue().toString(), "x");
}

TEST(ChangeWatcher, CommitOnlyIgnoresAnnouncementsThatDoNotCommit)
{
    const auto host = node();
    Calls all;
    Calls committed;
    const auto any = ChangeWatcher::watch(host, "draft", all.handler());
    // The last argument asks for committing changes only, and draft is registered with draftEdit
    // marked nonCommitting, so this watcher stays silent.
    const auto commitOnly = ChangeWatcher::watch(host, "draft", committed.handler(), true);
    host->setDraft("typing");
    EXPECT_EQ(all.count, 1);
    EXPECT_EQ(committed.count, 0);
}

TEST(ChangeWatcher, ALinkWithAGetterReadsThroughIt)
{
    const auto host = node(2);
    Calls calls;
    // The name still decides which changes are heard; the function replaces only the reading. A
    // value of 2 reads as 4, and 5 as 10.
    const ChangeWatcher::Link doubled{"value",
                                      [](const rt::Value& h) { return rt::Value(h.get("value").toInt() * 2); }};
    const auto watcher = ChangeWatcher::watch(host, doubled, calls.handler());
    EXPECT_EQ(watcher->getValue().toInt(), 4);
    host->setValue(5);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(watcher->getValue().toInt(), 10);
}

TEST(ChangeWatcher, AnEmptyChainCannotBeWatchedButAnUnwatchableHostCan)
{
    // An empty chain gives no watcher at all, while a host that announces nothing, or is null,
    // still gives one that can be read.
    EXPECT_FALSE(ChangeWatcher::watch(node(), ""));
    EXPECT_FALSE(ChangeWatcher::watch(node(), QString()));
    // A plain record announces nothing, yet its value can be read.
    const auto record = rt::PlainObject::create({{"a", 1}});
    const auto watcher = ChangeWatcher::watch(record, "a");
    ASSERT_TRUE(watcher);
    EXPECT_EQ(watcher->getValue().toInt(), 1);
    EXPECT_TRUE(ChangeWatcher::watch(rt::Value::null(), "a")->getValue().isNull());
}

TEST(ChangeWatcher, ChangeEventsOfEachKindOfDeclaration)
{
    const auto host = node();
    const auto bag = rt::make<Bag>();
    const auto record = rt::PlainObject::create({{"a", 1}});
    struct Case {
        rt::Value host;
        QString name;
        bool commitOnly;
        QStringList events;
    };
    // Each row holds the host, the property, whether only committing events count, and the
    // expected event names. For draft the flag alone decides between one event and none.
    const Case cases[] = {
        {host, "value", false, {"propertyChange"}},
        {host, "label", false, {"labelChanged"}},
        {host, "draft", false, {"draftEdit"}},
        {host, "draft", true, {}},
        {host, "child", true, {"childChange"}}, // the convention
        {host, "depth", false, {}},             // read-only accessor
        {host, "plain", false, {}},             // public variable
        {host, "missing", false, {}},
        {bag, "anything", false, {"propertyChange"}}, // class-level, dynamic keys included
        {record, "a", false, {}},                     // not a dispatcher
        {rt::Value::null(), "a", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ChangeWatcher::changeEvents(c.host, c.name, c.commitOnly), c.events);
        // canWatch must agree with changeEvents: true exactly when the list is not empty.
        EXPECT_EQ(ChangeWatcher::canWatch(c.host, c.name, c.commitOnly), !c.events.isEmpty());
    }
}

TEST(ChangeWatcher, AWeakWatcherStopsWithItsLastHolderAndAStrongOneDoesNot)
{
    for (const bool weak : {true, false}) {
        SCOPED_TRACE(weak ? "weak" : "strong");
        const auto host = node(1);
        Calls calls;
        // Only a weak_ptr keeps the result, so the returned shared_ptr goes at the end of this
        // statement. A weak watcher dies with it and counts 0 calls; a strong one is kept by the
        // host and counts 1.
        std::weak_ptr<ChangeWatcher> alive = ChangeWatcher::watch(host, "value", calls.handler(), false, weak);
        host->setValue(2);
        EXPECT_EQ(alive.expired(), weak);
        EXPECT_EQ(calls.count, weak ? 0 : 1);
    }
}

TEST(ChangeWatcher, NoWatcherKeepsItsHostsAliveAndAStrongOneGoesWithThem)
{
    for (const bool weak : {true, false}) {
        SCOPED_TRACE(weak ? "weak" : "strong");
        auto leaf = node(1);
        auto root = node(rt::Value::null(), leaf);
        const std::weak_ptr<Node> rootAlive = root;
        const std::weak_ptr<Node> leafAlive = leaf;
        auto watcher = ChangeWatcher::watch(root, "child.value", {}, false, weak);
        const std::weak_ptr<ChangeWatcher> watcherAlive = watcher;
        if (!weak)
            watcher.reset(); // held by the hosts alone now
        leaf.reset();
        // root also holds leaf as its child, so the leaf goes only with root. If the watcher owned
        // either node, the weak pointers below would not expire.
        root.reset();
        EXPECT_TRUE(rootAlive.expired());
        EXPECT_TRUE(leafAlive.expired());
        // The weak watcher is still held here and reads null with its hosts gone; the strong one,
        // held by them alone, has gone too.
        if (weak)
            EXPECT_TRUE(watcher->getValue().isNull());
        else
            EXPECT_TRUE(watcherAlive.expired());
    }
}

TEST(ChangeWatcher, AHandlerThatAnnouncesTheSameChangeAgainIsNotReentered)
{
    const auto host = node(0);
    int calls = 0;
    const auto watcher = ChangeWatcher::watch(host, "value", [&](const rt::EventPtr&) {
        ++calls;
        // Setting 1 calls the handler, which sets 2. That second event arrives while the handler
        // is still running and is ignored; otherwise each call would cause the next without end.
        host->setValue(host->value().toInt() + 1);
    });
    host->setValue(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host->value().toInt(), 2);
}

TEST(BindingUtils, BindSetterAndBindPropertyCopyAtOnceAndOnEachChange)
{
    const auto host = node(rt::Value::null(), node(3));
    QList<int> received;
    const auto setterWatcher =
        rt::BindingUtils::bindSetter([&](const rt::Value& v) { received << v.toInt(); }, host, "child.value");
    const auto site = rt::PlainObject::create();
    const auto propertyWatcher = rt::BindingUtils::bindProperty(site, "copy", host, "child.value");
    EXPECT_EQ(received, QList<int>{3});
    EXPECT_EQ(site->get("copy").toInt(), 3);

    host->child()->setValue(4);
    host->setChild(node(5));
    // 3 was copied when the binding was made, 4 came from the leaf and 5 from the new child. The
    // extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(received, (QList<int>{3, 4, 5}));
    EXPECT_EQ(site->get("copy").toInt(), 5);
    // With an empty chain there is nothing to bind: the result is null and the setter is not
    // called, so the size stays 3.
    EXPECT_FALSE(rt::BindingUtils::bindSetter([&](const rt::Value&) { received << -1; }, host, ""));
    EXPECT_EQ(received.size(), 3);
}

TEST(BindingUtils, TheSiteIsHeldWeakly)
{
    const auto host = node(1);
    auto site = rt::PlainObject::create();
    const std::weak_ptr<rt::PlainObject> siteAlive = site;
    // The watcher outlives the site here, so the binding must not own the site, and the later
    // change has to get by without a target.
    const auto watcher = rt::BindingUtils::bindProperty(site, "copy", host, "value");
    site.reset();
    EXPECT_TRUE(siteAlive.expired());
    host->setValue(2); // nothing left to write to
}

} // namespace
