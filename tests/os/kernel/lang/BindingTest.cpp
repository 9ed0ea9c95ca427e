/*
 * Checks a binding that keeps a property of one object, the output, in step with a property of
 * another, the input. The mode chooses the direction: "in" copies output to input, "out" copies
 * the other way, "inout" does both, and without a mode nothing is copied until it is asked for. A
 * binding copies once when bound and then on each announced change, which the test model sends
 * through its setters. Later tests replace the property chain with functions, check who keeps a
 * binding alive, and cover the static helpers that bind without a Binding object and tell whether
 * a chain can be watched.
 */
#include "os/kernel/lang/Binding.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/lang/Bindable.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

namespace bindingtest {

using os::kernel::event::ChangeNotifier;

// Two properties written the kernel's way ("pChange", "qChange"), a link to
// another model, and a variable that announces nothing.
class Model : public os::kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    rt::Value p() const { return m_p; }
    // The notifier gets the field itself along with the event name, so storing the value and
    // announcing it happen in one call. The name follows the pattern of property name plus
    // "Change".
    void setP(const rt::Value& p) { ChangeNotifier::change(*this, m_p, p, QStringLiteral("pChange")); }
    rt::Value q() const { return m_q; }
    void setQ(const rt::Value& q) { ChangeNotifier::change(*this, m_q, q, QStringLiteral("qChange")); }
    std::shared_ptr<Model> inner() const { return m_inner; }
    void setInner(const std::shared_ptr<Model>& inner)
    {
        ChangeNotifier::change(*this, m_inner, inner, QStringLiteral("innerChange"));
    }
    // A bare field without a setter, so a write to it sends no event and a chain ending here
    // cannot be watched.
    int plain = 0;

private:
    rt::Value m_p = rt::Value::null();
    rt::Value m_q = rt::Value::null();
    std::shared_ptr<Model> m_inner;
};

// Bindings reach properties by name, so a chain such as "inner.p" works only for members described
// here.
RT_DEFINE_CLASS(Model, "test.binding::Model", b)
{
    b.base<os::kernel::event::OnDemandEventDispatcher>()
        .property("p", &Model::p, &Model::setP)
        .property("q", &Model::q, &Model::setQ)
        .property("inner", &Model::inner, &Model::setInner)
        .field("plain", &Model::plain);
}

} // namespace bindingtest

namespace {

using bindingtest::Model;
using os::kernel::lang::Binding;

std::shared_ptr<Model> model(const rt::Value& p = rt::Value::null(), const rt::Value& q = rt::Value::null())
{
    // The starting values are set before the caller can attach a listener, so they do not show up
    // in any count.
    auto m = rt::make<Model>();
    m->setP(p);
    m->setQ(q);
    return m;
}

// Counts the announcements of one type.
int countOf(const std::shared_ptr<Model>& host, const QString& type, const std::function<void()>& action)
{
    int count = 0;
    const rt::Listener listener = rt::Listener::function([&count](const rt::EventPtr&) { ++count; });
    host->addEventListener(type, listener);
    action();
    // Removed before returning because the listener refers to the local counter, which ends with
    // this call.
    host->removeEventListener(type, listener);
    return count;
}

struct Binding_ : ::testing::Test {
    void SetUp() override { os::kernel::registerKernelClasses(); }
};

TEST_F(Binding_, EachModeCopiesItsWayAtBindAndOnEachAnnouncedChange)
{
    struct Case {
        QString mode;
        int afterBindP, afterBindQ; // output A.p = 5, input B.q = 0 at first
        int afterPIs7;              // q once A.p becomes 7
        int afterQIs9;              // p once B.q becomes 9
    };
    // For "in", binding copies 5 into q, p = 7 then makes q 7, and q = 9 leaves p at 7. For "out",
    // binding copies 0 into p, p = 7 leaves q at 0, and q = 9 makes p 9.
    const Case cases[] = {
        {"in", 5, 5, 7, 7},    // the input side receives; p is never written
        {"out", 0, 0, 0, 9},   // the mirror
        {"inout", 5, 5, 7, 9}, // input first, then back to the output
        {"", 5, 0, 0, 7},      // no mode binds nothing
        {"IN", 5, 0, 0, 7},    // nor does any other text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        const auto a = model(5);
        const auto b = model(rt::Value::null(), 0);
        // The output's object, property and commit-only flag come first, then the same three for
        // the input, and the mode last.
        Binding binding(a, "p", false, b, "q", false, c.mode);
        binding.bind();
        EXPECT_EQ(a->p().toInt(), c.afterBindP);
        EXPECT_EQ(b->q().toInt(), c.afterBindQ);
        a->setP(7);
        EXPECT_EQ(b->q().toInt(), c.afterPIs7);
        b->setQ(9);
        EXPECT_EQ(a->p().toInt(), c.afterQIs9);

        // Unbinding must remove the listeners from both models and also clear the two watchers
        // held by the binding.
        binding.unbind();
        EXPECT_FALSE(a->hasEventListener("pChange"));
        EXPECT_FALSE(b->hasEventListener("qChange"));
        EXPECT_FALSE(binding.inputChangeWatcher);
        EXPECT_FALSE(binding.outputChangeWatcher);
    }
}

TEST_F(Binding_, InoutSettlesAfterOneAnnouncementOnEachSide)
{
    const auto a = model(1);
    // Both sides start at 1, so binding changes nothing and the counts below come from the single
    // write alone.
    const auto b = model(rt::Value::null(), 1);
    Binding binding(a, "p", false, b, "q", false, Binding::INOUT);
    binding.bind();
    int qChanges = 0;
    // The counts are nested so that one write is observed on both models. Setting p to 2 is
    // announced and copied to q, which is announced in turn; copying 2 back to p is no change, and
    // there the exchange ends.
    const int pChanges = countOf(a, "pChange", [&] { qChanges = countOf(b, "qChange", [&] { a->setP(2); }); });
    EXPECT_EQ(pChanges, 1);
    EXPECT_EQ(qChanges, 1);
    EXPECT_EQ(b->q().toInt(), 2);
}

TEST_F(Binding_, OnDemandCopiesOncePerInvalidation)
{
    const auto a = model(1);
    const auto b = model(rt::Value::null(), 2);
    Binding binding(a, "p", false, b, "q");
    binding.bind(); // no mode: nothing is watched
    // Invalidating only marks the side as stale. The copy is made by the validate call, which also
    // clears the mark, so the second validate below leaves p at 2 although q is already 3.
    binding.invalidateOutput();
    binding.validateOutput();
    EXPECT_EQ(a->p().toInt(), 2);
    b->setQ(3);
    binding.validateOutput(); // not stale any more
    EXPECT_EQ(a->p().toInt(), 2);

    // Both stale, input first: the output gets its own value back.
    a->setP(4);
    binding.invalidateInput();
    binding.invalidateOutput();
    // At this point p is 4 and q is 3. Validating the input first copies 4 into q, so validating
    // the output then writes 4 back to p. In the reverse order, p would have become 3.
    binding.validateInput();
    binding.validateOutput();
    EXPECT_EQ(b->q().toInt(), 4);
    EXPECT_EQ(a->p().toInt(), 4);
}

TEST_F(Binding_, ChainsReadAndWriteThroughLinksAndMissingLinksDoNothing)
{
    const auto a = model();
    a->setInner(model(8));
    const auto b = model();
    Binding binding(a, "inner.p", false, b, "inner.p");
    EXPECT_EQ(binding.getOutput().toInt(), 8);
    EXPECT_TRUE(binding.getInput().isNullish());
    binding.updateInput(); // b has no inner: nothing is written, nothing raised
    // The link is added after the binding was made, and the next update finds it, so the chain is
    // walked anew on each update.
    b->setInner(model());
    binding.updateInput();
    EXPECT_EQ(b->inner()->p().toInt(), 8);
    Binding missing(a, "inner.nothing", false, b, "inner.p");
    EXPECT_TRUE(missing.getOutput().isNullish());
}

TEST_F(Binding_, GettersAndSettersReplaceTheChain)
{
    const auto a = model(1);
    const auto b = model();
    Binding binding(a, "p", false, b, "q", false, Binding::IN);
    QStringList calls;
    // The getter receives the object and the property name, and its result is taken as the value.
    // The setter finds the name at index 1 and the value at index 2.
    binding.outputGetter = rt::Function::of([&](const rt::ValueList& args) {
        calls << QStringLiteral("get %1").arg(args.at(1).toString());
        return rt::Value(args.at(0).get("p").toInt() * 10);
    });
    binding.inputSetter = rt::Function::of([&](const rt::ValueList& args) {
        calls << QStringLiteral("set %1 %2").arg(args.at(1).toString(), args.at(2).toString());
        return rt::Value();
    });
    binding.bind();
    a->setP(2);
    // Binding reads p = 1 and hands 10 to the setter; the change to p = 2 is then handed over as
    // 20.
    EXPECT_EQ(calls, (QStringList{"get p", "set q 10", "get p", "set q 20"}));
    EXPECT_TRUE(b->q().isNull()); // the setter did not write it
}

TEST_F(Binding_, TheBindingIsHeldByItsMakerAlone)
{
    const auto a = model(1);
    const auto b = model(rt::Value::null(), 0);
    auto binding = rt::make<Binding>(a, "p", false, b, "q", false, Binding::IN);
    binding->bind();
    // A weak pointer observes the binding without keeping it alive. It expires on reset only if
    // neither the watchers nor the listeners on the models own the binding.
    const std::weak_ptr<Binding> alive = binding;
    binding.reset();
    EXPECT_TRUE(alive.expired());
    a->setP(2);
    // q still holds the 1 copied at bind time; the later write of 2 no longer reaches it.
    EXPECT_EQ(b->q().toInt(), 1);
}

TEST_F(Binding_, IsDescribedWithItsConstructorArgumentsAndFields)
{
    const rt::Class& cls = rt::ClassRegistry::instance().get("os.kernel.lang.Binding");
    const auto a = model();
    const auto b = model();
    // Creates the binding through its class description, with the arguments in constructor order.
    // The first flag belongs to the output and the second to the input.
    const auto binding = std::dynamic_pointer_cast<Binding>(cls.newInstance({a, "p", true, b, "q", false, "out"}));
    ASSERT_TRUE(binding);
    EXPECT_TRUE(binding->outputCommitOnly);
    EXPECT_FALSE(binding->inputCommitOnly);
    EXPECT_EQ(binding->readProperty("mode").toString(), "out");
    EXPECT_EQ(binding->readProperty("inputProperty").toString(), "q");
    EXPECT_TRUE(binding->readProperty("outputObject").strictEquals(rt::Value(a)));
    // Made without arguments, a binding reads back null for its mode and its watcher rather than
    // undefined.
    const auto none = std::dynamic_pointer_cast<Binding>(cls.newInstance());
    EXPECT_TRUE(none->readProperty("mode").isNull());
    EXPECT_TRUE(none->readProperty("outputChangeWatcher").isNull());
}

TEST_F(Binding_, BindPropertyWritesTheSiteChainAtOnceAndOnChange)
{
    const auto host = model();
    host->setInner(model(1));
    const auto site = model();
    site->setInner(model());
    // The target comes first and the source second. Site and host both use a chain of two links,
    // so the value is read through one inner model and written through another.
    const auto watcher = Binding::bindProperty(site, "inner.q", host, "inner.p");
    ASSERT_TRUE(watcher);
    EXPECT_EQ(site->inner()->q().toInt(), 1);
    host->inner()->setP(2);
    EXPECT_EQ(site->inner()->q().toInt(), 2);
    host->setInner(model(3)); // a new link is followed
    EXPECT_EQ(site->inner()->q().toInt(), 3);
    // With an empty source chain there is nothing to watch, and no watcher is returned.
    EXPECT_FALSE(Binding::bindProperty(site, "inner.q", host, ""));
}

TEST_F(Binding_, BindPropertyOverOneLinkReadByAChainReader)
{
    // A child's data bound to "${title}" of its home, a bindable proxy.
    const auto home = rt::make<os::kernel::lang::Bindable>();
    home->writeProperty("title", "first");
    const auto child = model();
    // The link pairs the name to watch with a function that reads the value from the host, so the
    // reading need not be a plain property access.
    const rt::ChangeWatcher::Link title{
        "title", [](const rt::Value& h) { return os::kernel::util::ObjectUtils::getPropertyChain(h, "title"); }};
    const auto watcher = Binding::bindProperty(child, "p", home, title);
    EXPECT_EQ(child->p().toString(), "first");
    home->writeProperty("title", "second");
    EXPECT_EQ(child->p().toString(), "second");
}

TEST_F(Binding_, CanWatchWalksOwnPropertiesOnly)
{
    // The inner model has no inner of its own, which gives the "inner.inner.p" case a null link to
    // stop at.
    const auto withInner = model();
    withInner->setInner(model());
    const auto proxy = rt::make<os::kernel::lang::Bindable>();
    proxy->writeProperty("key", 1);
    struct Case {
        rt::Value object;
        QString chain;
        bool watchable;
    };
    // A chain counts as watchable unless the walk meets an existing property that announces
    // nothing. A null object, an empty chain, a null link or a missing name ends the walk early
    // and gives true; "inner.plain" passes its first link and fails on the second.
    const Case cases[] = {
        {rt::Value::null(), "p", true},
        {withInner, "", true},
        {withInner, QString(), true},
        {withInner, "p", true},
        {withInner, "inner.p", true},
        {withInner, "inner.inner.p", true}, // stops at the null link
        {withInner, "missing.p", true},     // stops at a name it lacks
        {withInner, "plain", false},        // announces nothing
        {withInner, "inner.plain", false},
        {proxy, "key", true},                              // every key of a proxy is bindable
        {rt::PlainObject::create({{"a", 1}}), "a", false}, // a record announces nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain.toStdString());
        EXPECT_EQ(Binding::canWatch(c.object, c.chain), c.watchable);
    }
}

} // namespace
