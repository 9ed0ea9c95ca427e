/*
 * Checks that events survive cloning, print themselves in a fixed text form and take undeclared
 * properties only where their class allows it. Fields are read through the class description
 * rather than through C++ members, so a field that clone() drops shows up as a difference between
 * two strings. None of the events here is dispatched.
 */
#include "rt/core/Class.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/collections/CollectionEventKind.h"
#include "rt/events/DataEvent.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyChangeEventKind.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/events/StatusEvent.h"
#include "rt/events/TimerEvent.h"

#include <gtest/gtest.h>

namespace eventtest {

// An open event, as the kernel's data events are.
class OpenEvent : public rt::Event {
    RT_OBJECT
public:
    using Event::Event;
};

RT_DEFINE_CLASS(OpenEvent, "test.events::OpenEvent", b)
{
    // dynamic() is what lets an instance take properties the class never declared; a plain event
    // refuses them with ReferenceError.
    b.base<rt::Event>().dynamic();
}

namespace {

// Every declared field of an event, as text, in declaration order.
QString fieldsOf(const rt::Event& e)
{
    QStringList fields;
    for (const rt::PropertyInfo* p : e.getClass().allProperties()) {
        // These two are skipped, so a clone is not required to agree with its original on them.
        if (p->name != u"target" && p->name != u"currentTarget")
            fields << p->name + QLatin1Char('=') + e.readProperty(p->name).toString();
    }
    return fields.join(QLatin1Char(' '));
}

TEST(Event, CloneKeepsClassAndEveryField)
{
    const std::vector<rt::EventPtr> events = {
        rt::makeEvent(rt::Event::COMPLETE, true, false),
        rt::PropertyChangeEvent::createUpdateEvent(rt::Value("src"), "p", 1, 2),
        rt::makeEvent<rt::CollectionEvent>(rt::CollectionEvent::COLLECTION_CHANGE, false, true,
                                           rt::CollectionEventKind::MOVE, 3, 1, rt::ValueList{"a", "b"}),
        rt::makeEvent<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, false, false, 10u, 4000000000u),
        rt::makeEvent<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false, "lost", 2032),
        rt::makeEvent<rt::SecurityErrorEvent>(rt::SecurityErrorEvent::SECURITY_ERROR, false, false, "no", 2048),
        rt::makeEvent<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, "Net.OK", "status"),
        rt::makeEvent<rt::DataEvent>("log", false, false, rt::Value(42)),
        rt::makeEvent<rt::TimerEvent>(rt::TimerEvent::TIMER_COMPLETE),
    };
    for (const rt::EventPtr& e : events) {
        SCOPED_TRACE(e->toString().toStdString());
        const rt::EventPtr copy = e->clone();
        EXPECT_NE(copy, e);
        // Compares descriptors by address: a copy cut down to a base class fails here whatever its
        // fields say.
        EXPECT_EQ(&copy->getClass(), &e->getClass());
        EXPECT_EQ(fieldsOf(*copy), fieldsOf(*e));
    }
    // Index 3 is the progress event. Its total of 4000000000 is above 2147483647, the largest
    // signed 32-bit value, so a field read back through a signed int would print a different
    // number.
    EXPECT_EQ(fieldsOf(*events[3]), "type=progress bubbles=false cancelable=false eventPhase=0 bytesLoaded=10 "
                                    "bytesTotal=4000000000");
}

TEST(Event, UpdateEventAndTextForms)
{
    auto source = rt::make<rt::Object>();
    const auto e = rt::PropertyChangeEvent::createUpdateEvent(rt::Value(source), "name", "a", "b");
    EXPECT_EQ(e->type(), "propertyChange");
    EXPECT_EQ(e->kind, rt::PropertyChangeEventKind::UPDATE);
    EXPECT_EQ(e->source.toObject(), source);
    EXPECT_FALSE(e->bubbles());
    EXPECT_FALSE(e->cancelable());
    // The base text ends at eventPhase; a subclass appends its own fields after it, with strings
    // in quotes and numbers bare.
    EXPECT_EQ(rt::makeEvent(rt::Event::CHANGE)->toString(),
              R"([Event type="change" bubbles=false cancelable=false eventPhase=0])");
    EXPECT_EQ(rt::makeEvent<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false, "x", 2032)->toString(),
              R"([IOErrorEvent type="ioError" bubbles=false cancelable=false eventPhase=0 text="x" errorID=2032])");
}

TEST(Event, OpenSubclassTakesAdHocValues)
{
    const auto open = rt::makeEvent<OpenEvent>("x");
    open->writeProperty("extra", 5);
    EXPECT_EQ(open->readProperty("extra").toInt(), 5);
    // Reading an absent name on an open event gives undefined and does not throw.
    EXPECT_TRUE(open->readProperty("never").isUndefined());
    EXPECT_THROW(rt::makeEvent("x")->writeProperty("extra", 5), rt::ReferenceError);
    const rt::Class& cls = rt::PropertyChangeEvent::staticClass();
    // Lookup by name must yield the very descriptor that staticClass() returns, hence the
    // comparison of addresses.
    EXPECT_EQ(rt::ClassRegistry::instance().find("rt.events.PropertyChangeEvent"), &cls);
    EXPECT_TRUE(rt::Event::staticClass().isInstance(rt::Value(open)));
}

} // namespace
} // namespace eventtest
