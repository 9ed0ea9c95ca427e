/*
 * Checks a proxy that wraps an object, passes property access on to it through a property handler
 * and announces what changed. A write travels from the proxy to the handler and into the wrapped
 * object, and the events come back in the opposite direction, first from the handler and then from
 * the proxy. Replacing the wrapped object is announced by a separate event. The last tests use
 * BindableObject, which adds lists of included and excluded names that decide which properties can
 * be seen, written and streamed. Most expectations compare the lines of a log that listens to the
 * proxy.
 */
#include "os/kernel/lang/Bindable.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/BindableObject.h"
#include "os/kernel/lang/ObjectPropertyHandler.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyChangeEventKind.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::event::ChangeEvent;
using os::kernel::lang::Bindable;
using os::kernel::lang::BindableObject;
using os::kernel::lang::ObjectPropertyHandler;

// One line per event a proxy sends: type, kind, property, old, new and which
// object was the source ("proxy", "handler" or "other").
struct EventLog {
    // Lines stay in arrival order, so one comparison checks the number of events, their content
    // and their sequence.
    QStringList lines;
    rt::Listener listener;

    // The listener captures this log by address, so the log must stay where it is and outlive the
    // events it listens for. The proxy is captured as a raw pointer that serves only to compare
    // identities.
    explicit EventLog(const std::shared_ptr<Bindable>& proxy)
    {
        listener = rt::Listener::function([this, raw = proxy.get()](const rt::EventPtr& e) {
            // The proxy is tested first by identity, then the handler by type; a source that
            // matches neither is logged as "other".
            const auto describe = [raw](const rt::Value& source) -> QString {
                if (source.objectPtr() == raw)
                    return QStringLiteral("proxy");
                if (source.is<ObjectPropertyHandler>())
                    return QStringLiteral("handler");
                return QStringLiteral("other");
            };
            // A property change is written with its values, for example "propertyChange update
            // count undefined 1 proxy". An object change is written with type names only, for
            // example "objectChange Dictionary Object".
            if (const auto change = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(e))
                lines << QStringList{change->type(),
                                     change->kind,
                                     change->property.toString(),
                                     change->oldValue.toString(),
                                     change->newValue.toString(),
                                     describe(change->source)}
                             .join(' ');
            else if (const auto objectChange = std::dynamic_pointer_cast<ChangeEvent>(e))
                lines << QStringList{objectChange->type(), objectChange->oldValue.typeName(),
                                     objectChange->newValue.typeName()}
                             .join(' ');
        });
        proxy->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, listener);
        proxy->addEventListener(Bindable::OBJECT_CHANGE, listener);
    }
};

rt::ArrayPtr names(std::initializer_list<rt::Value> items)
{
    return rt::Array::of(items);
}

TEST(Bindable, AWriteThatChangesTheValueIsAnnouncedByTheHandlerThenByTheProxy)
{
    const auto proxy = rt::make<Bindable>();
    EventLog log(proxy);
    const rt::Value p(proxy);

    p.set("count", 1);
    EXPECT_EQ(log.lines, QStringList({"propertyChange update count undefined 1 handler",
                                      "propertyChange update count undefined 1 proxy"}));
    EXPECT_TRUE(proxy->getObject().is<rt::Dictionary>()); // made on first use, never announced

    // Loose equality: 1 over 1, and "1" over 1, change nothing.
    log.lines.clear();
    // Neither write replaces the stored value, so the property remains the integer 1 and does not
    // become the text "1".
    p.set("count", 1);
    p.set("count", "1");
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_TRUE(p.get("count").isInt());

    // Null over a missing (undefined) property is no change either.
    p.set("none", rt::Value::null());
    EXPECT_FALSE(p.has("none"));
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST(Bindable, DeleteSendsOneDeleteEventAndMissingNamesNone)
{
    // Unlike a write, a deletion is logged once, from the handler alone. The second deletion of
    // "a" and the deletion of "b" return false and add no line.
    const auto proxy = rt::make<Bindable>(rt::Value(rt::PlainObject::create({{"a", 1}})));
    EventLog log(proxy);
    EXPECT_TRUE(proxy->deleteKey("a"));
    EXPECT_FALSE(proxy->deleteKey("a"));
    EXPECT_FALSE(proxy->deleteKey("b"));
    EXPECT_EQ(log.lines, QStringList({"propertyChange delete a 1 undefined handler"}));
    EXPECT_FALSE(proxy->containsProperty("a"));
}

// Records when its hook runs, next to the listeners' calls.
class Hooked : public Bindable {
public:
    // Not owned, and dereferenced by the hook without a check, so it has to be set before the
    // first announced change of the object.
    QStringList* order = nullptr;

protected:
    // Passes the event on to the base class after recording it, so the normal handling of a new
    // object still takes place.
    void objectChangeHandler(const rt::EventPtr& event) override
    {
        *order << QStringLiteral("hook");
        Bindable::objectChangeHandler(event);
    }
};

TEST(Bindable, ObjectChangesAreAnnouncedOnceAndTheHookRunsAfterEarlierListeners)
{
    const auto proxy = rt::make<Hooked>();
    EventLog log(proxy);
    // Asking for the object creates the default dictionary, which is why the first change below
    // reports Dictionary as the old type. No event is sent for it, so the hook does not run while
    // its order pointer is still null.
    const rt::Value dictionary = proxy->getObject();
    EXPECT_TRUE(log.lines.isEmpty()); // the default object is not announced

    QStringList order;
    proxy->order = &order;
    proxy->addEventListener(Bindable::OBJECT_CHANGE, rt::Listener::function([&order](const rt::EventPtr&) {
                                order << QStringLiteral("listener");
                            }));
    const auto record = rt::PlainObject::create({{"x", 5}});
    proxy->setObject(rt::Value(record));
    // Setting the same record again is no change, so the log holds a single line after two calls.
    proxy->setObject(rt::Value(record));
    EXPECT_EQ(log.lines, QStringList({"objectChange Dictionary Object"}));
    proxy->setObject(rt::Value(rt::PlainObject::create({{"x", 6}})));
    // Two real changes give two pairs. Within each pair the listener comes first, although it was
    // added after the proxy had been built.
    EXPECT_EQ(order, QStringList({"listener", "hook", "listener", "hook"}));

    // The handler follows the new object.
    EXPECT_EQ(proxy->readProperty("x").toInt(), 6);
    EXPECT_EQ(proxy->keys(), QStringList({"x"}));

    // An object given at construction is stored; null changes nothing.
    EXPECT_EQ(rt::make<Bindable>(rt::Value(record))->getObject().objectPtr(), record.get());
    EXPECT_TRUE(rt::make<Bindable>(rt::Value::null())->getObject().is<rt::Dictionary>());
}

TEST(Bindable, UndeclaredCallsGoToTheWrappedObjectsFunction)
{
    const auto record = rt::PlainObject::create({{"base", 40}});
    // Captured by reference to record which object the function was called on.
    rt::Value receiver;
    record->set("add", rt::Value(rt::make<rt::Function>([&receiver](const rt::Value& self, const rt::ValueList& args) {
                    receiver = self;
                    return rt::Value(self.get("base").toInt() + args.at(0).toInt());
                })));
    const auto proxy = rt::make<Bindable>(rt::Value(record));
    // The function reads "base" from its receiver and adds the argument: 40 + 2 = 42. The receiver
    // must be the wrapped record, not the proxy.
    EXPECT_EQ(proxy->invokeMethod("add", {rt::Value(2)}).toInt(), 42);
    EXPECT_EQ(receiver.objectPtr(), record.get());
    // "base" exists but holds a number and "missing" does not exist; calling either raises the
    // same type error.
    EXPECT_THROW(proxy->invokeMethod("base", {}), rt::TypeError);
    EXPECT_THROW(proxy->invokeMethod("missing", {}), rt::TypeError);
}

TEST(Bindable, AWrappedObjectThatIsAHandlerServesAsTheHandler)
{
    const auto own = rt::make<ObjectPropertyHandler>();
    // The same object is passed as the wrapped object and is expected back as the handler, with no
    // second handler made around it.
    const auto proxy = rt::make<Bindable>(rt::Value(own));
    EXPECT_EQ(proxy->getPropertyHandler().get(), own.get());
    // Replacing the object keeps the handler that was made.
    proxy->setObject(rt::Value(rt::PlainObject::create()));
    EXPECT_EQ(proxy->getPropertyHandler().get(), own.get());
}

struct BindableObjectVisibility : ::testing::Test {
    // Declared before the proxy because the proxy is built from it. Tests read this record
    // directly to see what was really stored behind the proxy's filter.
    std::shared_ptr<rt::PlainObject> record = rt::PlainObject::create({{"a", 1}, {"b", 2}, {"c", 3}});
    std::shared_ptr<BindableObject> proxy = rt::make<BindableObject>(rt::Value(record));
};

TEST_F(BindableObjectVisibility, IncludeAndExcludeListsDecideWhatIsSeen)
{
    // The visible names are the included ones minus the excluded: {a, b, zz} without b leaves a
    // and zz. "zz" is listed even though the record lacks it, and "c" is hidden because it is not
    // included.
    const rt::ArrayPtr include = names({"a", "b", "zz"});
    proxy->setIncludeProperties(include);
    proxy->setExcludeProperties(names({"b"}));
    // The second pass shows that asking for the keys does not alter the lists they are computed
    // from.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(proxy->keys(), QStringList({"a", "zz"}));
    EXPECT_EQ(include->toStringList(), QStringList({"a", "b", "zz"})); // the caller's list is left alone
    EXPECT_TRUE(proxy->readProperty("zz").isUndefined());              // listed but absent

    EventLog log(proxy);
    // A hidden property reads as null, whereas a visible but absent one reads as undefined. That
    // null is also the old value in the event logged below.
    EXPECT_TRUE(proxy->readProperty("b").isNull());
    EXPECT_FALSE(proxy->containsProperty("b"));
    EXPECT_FALSE(proxy->deleteKey("b"));
    proxy->writeProperty("b", 9);
    EXPECT_EQ(record->get("b").toInt(), 2);                                      // not stored...
    EXPECT_EQ(log.lines, QStringList({"propertyChange update b null 9 proxy"})); // ...but still announced
    proxy->writeProperty("c", 4);                                                // not included: hidden too
    EXPECT_EQ(record->get("c").toInt(), 3);
}

TEST_F(BindableObjectVisibility, AStreamCarriesTheVisibleNamesIntoAFreshObject)
{
    proxy->setExcludeProperties(names({"c"}));
    const auto bytes = rt::ByteArray::create();
    // Only the names that are visible at this moment are written, so "c" never enters the stream.
    proxy->writeExternal(*bytes);

    const auto fresh = rt::make<BindableObject>();
    EventLog log(fresh);
    // Writing left the position at the end of the bytes; reading has to start again from the
    // beginning.
    bytes->setPosition(0);
    fresh->readExternal(*bytes);
    EXPECT_EQ(fresh->keys(), QStringList({"a", "b"}));
    EXPECT_EQ(fresh->readProperty("b").toInt(), 2);
    // Each property read from the stream goes through an ordinary write, so each one is announced
    // twice, by the handler and then by the proxy.
    EXPECT_EQ(
        log.lines,
        QStringList({"propertyChange update a undefined 1 handler", "propertyChange update a undefined 1 proxy",
                     "propertyChange update b undefined 2 handler", "propertyChange update b undefined 2 proxy"}));
}

} // namespace
