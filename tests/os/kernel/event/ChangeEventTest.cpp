/*
 * Follows a change event from construction through copying to forwarding. The defaults come first,
 * when only a type is given, then the update factory and clone, which must lose no value. The last
 * case chains two dispatchers: the model's dispatch calls the controller's dispatchEvent as a
 * listener, and the controller's own listener records what arrives. Both event objects are kept so
 * that their targets can be compared afterwards.
 */
#include "os/kernel/event/ChangeEvent.h"

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::event::ChangeEvent;
using os::kernel::event::OnDemandEventDispatcher;

TEST(ChangeEvent, BuiltWithOnlyATypeCarriesNoChange)
{
    const ChangeEvent e("xmlChange");
    EXPECT_EQ(e.type(), "xmlChange");
    EXPECT_FALSE(e.bubbles());
    EXPECT_FALSE(e.cancelable());
    // An unset kind is a null string, which is stricter than an empty one.
    EXPECT_TRUE(e.kind.isNull());
    // A default-made rt::Value is undefined, so null here means the event sets these four fields
    // itself.
    for (const rt::Value& v : {e.property, e.oldValue, e.newValue, e.source})
        EXPECT_TRUE(v.isNull());
    EXPECT_EQ(e.target(), nullptr);
    // It is not the runtime's property-change event.
    EXPECT_FALSE((std::is_base_of_v<rt::PropertyChangeEvent, ChangeEvent>));
    // Neither class derives from the other, so a listener that casts a plain ChangeEvent to
    // rt::PropertyChangeEvent gets null.
    EXPECT_FALSE((std::is_base_of_v<ChangeEvent, rt::PropertyChangeEvent>));
}

TEST(ChangeEvent, UpdateEventAndCloneKeepEveryValue)
{
    auto source = rt::PlainObject::create();
    // The factory takes the source first, while the constructor used below takes it last.
    auto update = ChangeEvent::createUpdateEvent(rt::Value(source), "p", 1, 2);
    EXPECT_EQ(update->type(), ChangeEvent::CHANGE);
    EXPECT_EQ(update->kind, "update");
    EXPECT_EQ(update->property.toString(), "p");
    EXPECT_EQ(update->oldValue.toInt(), 1);
    EXPECT_EQ(update->newValue.toInt(), 2);
    EXPECT_EQ(update->source.objectPtr(), source.get());

    const ChangeEvent original("dataChange", true, true, "k", "p", "old", "new", rt::Value(source));
    auto copy = std::dynamic_pointer_cast<ChangeEvent>(original.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "dataChange");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->kind, "k");
    EXPECT_EQ(copy->property.toString(), "p");
    EXPECT_EQ(copy->oldValue.toString(), "old");
    EXPECT_EQ(copy->newValue.toString(), "new");
    // The clone refers to the same source object; the source is not cloned along with the event.
    EXPECT_TRUE(copy->source.strictEquals(rt::Value(source)));
    // The fields are public members of the class description too.
    EXPECT_EQ(copy->readProperty("newValue").toString(), "new");
}

TEST(ChangeEvent, ForwardingThroughASecondOwnerKeepsTheChangeAndNamesThatOwner)
{
    auto model = rt::make<OnDemandEventDispatcher>();
    auto controller = rt::make<OnDemandEventDispatcher>();
    // The controller forwards the model's changes with its own dispatch.
    model->addEventListener("objectChange", rt::Listener(controller.get(), &OnDemandEventDispatcher::dispatchEvent));
    std::shared_ptr<ChangeEvent> received;
    const auto listener =
        rt::Listener::function([&](const rt::EventPtr& e) { received = std::dynamic_pointer_cast<ChangeEvent>(e); });
    controller->addEventListener("objectChange", listener);

    auto sent = rt::makeEvent<ChangeEvent>("objectChange", false, false, QString(), rt::Value::null(), "a", "b",
                                           rt::Value(model));
    model->dispatchEvent(sent);
    ASSERT_TRUE(received);
    // The model's event is still in dispatch when the controller passes it on, so the controller's
    // listener gets another object. That lets the sent event keep the model as target while the
    // received one names the controller.
    EXPECT_NE(received, sent);
    EXPECT_EQ(received->oldValue.toString(), "a");
    EXPECT_EQ(received->newValue.toString(), "b");
    EXPECT_EQ(received->source.objectPtr(), model.get());
    EXPECT_EQ(received->targetObject(), controller.get());
    EXPECT_EQ(sent->targetObject(), model.get());
}

} // namespace
