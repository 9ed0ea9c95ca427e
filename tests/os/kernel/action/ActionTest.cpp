/*
 * Follows an action from call() to its answer, then checks its metadata and XML. call() sends an
 * "execute" event to the handler, but the answer comes only from a dispatch call, made inside the
 * handler or later. The action remembers certain answers and hands them to listeners and callbacks
 * added afterwards, so call() can be followed by addActionListener(). Children run before their
 * parent's handler, and a child's fault becomes the parent's.
 */
#include "os/kernel/action/Action.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/action/ActionMetadata.h"
#include "os/kernel/command/CommandTestSupport.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/lang/Callback.h"
#include "os/kernel/lang/Parameter.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

#include <gtest/gtest.h>

namespace {

using namespace os::kernel;
using action::Action;
using action::ActionMetadata;
using commandtest::EventLog;
using commandtest::function;
using event::ActionEvent;

struct ActionTest : ::testing::Test {
    void SetUp() override { registerKernelClasses(); }
    // Each case leaves fresh singletons to the next one.
    void TearDown() override { rt::Singletons::resetAll(); }
};

TEST_F(ActionTest, CallRunsTheHandlerWithAnExecuteEventAndAnswersOnlyWhenTold)
{
    QList<rt::EventPtr> handled;
    auto action = rt::make<Action>(function([&](const rt::EventPtr& e) { handled.append(e); }));
    EventLog log;
    // Three types are watched, so the single "execute" line below also proves that call() gives no
    // result by itself.
    log.watch(*action, {"execute", "result", "fault"});
    const action::IActionPtr given = action->call();
    // Both sides are compared as IAction pointers, since the interface part of an object need not
    // have the same address as the Action.
    EXPECT_EQ(given.get(), static_cast<action::IAction*>(action.get()));
    EXPECT_EQ(log.lines, QStringList{"execute"});
    ASSERT_EQ(handled.size(), 1);
    const auto event = std::dynamic_pointer_cast<ActionEvent>(handled[0]);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type(), "execute");
    EXPECT_EQ(event->action().get(), static_cast<action::IAction*>(action.get()));
}

TEST_F(ActionTest, AnswerGivenInsideTheHandlerReachesListenersAddedAfterCall)
{
    // The handler answers while call() is still running, before the listener below exists.
    auto action = rt::make<Action>(
        function([](const rt::EventPtr& e) { std::static_pointer_cast<ActionEvent>(e)->action()->dispatchResult(5); }));
    int calls = 0;
    rt::Value seen;
    action->call()->addActionListener(rt::Listener::function([&](const rt::EventPtr& e) {
        ++calls;
        seen = std::static_pointer_cast<ActionEvent>(e)->result();
    }));
    // Exactly one: the listener is called from within addActionListener() with the kept result,
    // and not a second time.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.toInt(), 5);
}

TEST_F(ActionTest, LateListenersTable)
{
    // What a listener added after the answer hears, per answer.
    struct Case {
        // Only labels the row in a failure message.
        const char* answer;
        std::function<void(Action&)> dispatch;
        QStringList heard;
    };
    // A result, a fault and the last progress are kept for late listeners; a timeout and a cancel
    // are heard only by those already listening.
    const QList<Case> cases{
        {"result", [](Action& a) { a.dispatchResult(1); }, {"result"}},
        {"fault", [](Action& a) { a.dispatchFault(1); }, {"fault"}},
        {"progress", [](Action& a) { a.dispatchProgress(1, 2); }, {"progress"}},
        {"timeout", [](Action& a) { a.dispatchTimeout(); }, {}},
        {"cancel", [](Action& a) { a.cancel(); }, {}},
    };
    for (const Case& c : cases) {
        auto action = rt::make<Action>();
        action->call();
        c.dispatch(*action);
        EventLog late;
        // The same log fills all five places, so an event handed to the wrong one would be
        // recorded too.
        action->addActionListener(late.listener(), late.listener(), late.listener(), late.listener(), late.listener());
        EXPECT_EQ(late.lines, c.heard) << c.answer;
    }
}

TEST_F(ActionTest, ConstructorFunctionsAreTheCallbackAndHearFirst)
{
    QStringList calls;
    // The functions go by position: the handler first, the result function second, the cancel
    // function sixth. A null leaves its place empty.
    auto action = rt::make<Action>(
        rt::Value::null(), function([&](const rt::EventPtr&) { calls.append("callback:result"); }), rt::Value::null(),
        rt::Value::null(), rt::Value::null(), function([&](const rt::EventPtr&) { calls.append("callback:cancel"); }));
    action->addResultListener(rt::Listener::function([&](const rt::EventPtr&) { calls.append("listener:result"); }));
    action->dispatchResult(1);
    // Cancelling after a result still reaches the callback. The listener stays out of it, as it
    // was added for results only.
    action->cancel();
    EXPECT_EQ(calls, (QStringList{"callback:result", "listener:result", "callback:cancel"}));
}

TEST_F(ActionTest, ANewCallbackAfterTheResultIsCalledAtOnceAndTheOldOneNoMore)
{
    int oldCalls = 0;
    int newCalls = 0;
    auto action = rt::make<Action>(rt::Value::null(), function([&](const rt::EventPtr&) { ++oldCalls; }));
    action->dispatchResult(1);
    // The kept result goes to the new callback at once, so newCalls is 1 before anything else is
    // dispatched. The second result raises it to 2, while oldCalls stays at 1.
    action->setActionCallback(rt::make<lang::Callback>(function([&](const rt::EventPtr&) { ++newCalls; })));
    EXPECT_EQ(newCalls, 1);
    action->dispatchResult(2);
    EXPECT_EQ(oldCalls, 1);
    EXPECT_EQ(newCalls, 2);
}

TEST_F(ActionTest, CallReplacesContextAndPropertiesAlsoByNone)
{
    auto action = rt::make<Action>();
    action->call("ctx", rt::Value(rt::PlainObject::create()));
    EXPECT_EQ(action->context().toString(), "ctx");
    // Held across the second call, so the old object stays alive and the new one cannot happen to
    // get its address.
    const rt::Value first = action->properties();
    action->call();
    EXPECT_TRUE(action->context().isNullish());
    EXPECT_NE(action->properties().objectPtr(), first.objectPtr()); // made anew on read
}

TEST_F(ActionTest, AFaultingChildFaultsTheParentAndItsHandlerDoesNotRun)
{
    int parentRuns = 0;
    auto parent = rt::make<Action>(function([&](const rt::EventPtr&) { ++parentRuns; }));
    // The child faults as soon as it is executed, inside parent->call(), so the parent's listener,
    // added after that, hears the fault as a kept one.
    auto child = rt::make<Action>(function(
        [](const rt::EventPtr& e) { std::static_pointer_cast<ActionEvent>(e)->action()->dispatchFault("denied"); }));
    parent->addAction(child);
    EventLog log;
    parent->call()->addActionListener(log.listener(), log.listener());
    EXPECT_EQ(log.lines, QStringList{"fault"});
    EXPECT_EQ(parent->fault().toString(), "denied");
    EXPECT_EQ(parentRuns, 0);
}

TEST_F(ActionTest, AChildThatAnswersLaterLetsTheParentHandlerRunThen)
{
    QStringList order;
    auto parent = rt::make<Action>(function([&](const rt::EventPtr&) { order.append("parent"); }));
    auto child = rt::make<Action>(function([&](const rt::EventPtr&) { order.append("child"); }));
    parent->addAction(child);
    // A weak pointer, so that the test can watch the parent without keeping it alive itself.
    std::weak_ptr<Action> weakParent = parent;
    parent->call();
    parent.reset(); // the pending run keeps it
    EXPECT_EQ(order, QStringList{"child"});
    // The child's answer lets the waiting parent run its handler. With that the pending run ends
    // and lets go of the parent, so the weak pointer has expired although the child still lives.
    child->dispatchResult(1);
    EXPECT_EQ(order, (QStringList{"child", "parent"}));
    EXPECT_TRUE(weakParent.expired());
}

TEST_F(ActionTest, NewActionHasEmptyActionMetadataWrittenWithReturnAndParameters)
{
    auto action = rt::make<Action>();
    const auto metadata = action->actionMetadata();
    ASSERT_TRUE(metadata);
    EXPECT_TRUE(metadata->name().isEmpty());
    EXPECT_TRUE(metadata->exceptions().isEmpty());
    EXPECT_TRUE(metadata->parameters().isEmpty());
    // The description of the return value exists from the start, with an empty name, so callers
    // need not create it.
    ASSERT_TRUE(metadata->result());
    EXPECT_TRUE(metadata->result()->name().isEmpty());

    const rt::XmlPtr xml = action->getXML();
    EXPECT_EQ(xml->localName(), "action");
    // The inner "action" below "meta" is the metadata's own element, not a child action.
    const rt::XmlPtr element = xml->child("meta")->items().at(0)->child("action")->items().at(0);
    EXPECT_EQ(element->child("return")->length(), 1);
    ASSERT_EQ(element->child("parameters")->length(), 1);
    // An empty parameter list is still written, as a "parameters" element with nothing inside.
    EXPECT_EQ(element->child("parameters")->items().at(0)->elements()->length(), 0);
}

TEST_F(ActionTest, MetadataReadsAndWritesItsShape)
{
    auto metadata = rt::make<ActionMetadata>();
    metadata->setXML(rt::Xml::parse(R"(<action name="save" type="remote" exceptions="IOError,SecurityError">)"
                                    R"(<return name="r"/><parameters><parameter name="p1"/>)"
                                    R"(<parameter name="p2"/></parameters></action>)"));
    EXPECT_EQ(metadata->name(), "save");
    EXPECT_EQ(metadata->type(), "remote");
    // One attribute holds all the names; it is split at the commas on reading and joined the same
    // way on writing.
    EXPECT_EQ(metadata->exceptions(), (QStringList{"IOError", "SecurityError"}));
    EXPECT_EQ(metadata->result()->name(), "r");
    ASSERT_EQ(metadata->parameters().size(), 2);
    EXPECT_EQ(metadata->parameters()[1]->name(), "p2");

    const rt::XmlPtr written = metadata->getXML();
    EXPECT_EQ(written->attribute("exceptions"), "IOError,SecurityError");
    // The document read above has no mode, and an unset one is left out instead of being written
    // empty.
    EXPECT_FALSE(written->hasAttribute("mode"));
    EXPECT_EQ(written->child("return")->length(), 1);
    EXPECT_EQ(written->child("parameters")->items().at(0)->child("parameter")->length(), 2);
}

TEST_F(ActionTest, XmlCarriesIdAndUriAndReadingItDropsTheChildren)
{
    auto action = rt::make<Action>();
    action->addAction(rt::make<Action>());
    action->setXML(rt::Xml::parse(R"(<action name="open" id="a1" uri="svc.op"><action name="inner"/></action>)"));
    // The count goes from 1 to 0: the child added before is dropped, and the nested "inner"
    // element does not become a new one.
    EXPECT_EQ(action->numCommands(), 0);
    EXPECT_EQ(action->id(), "a1");
    EXPECT_EQ(action->uri(), "svc.op");
    EXPECT_EQ(action->name(), "open");

    auto written = rt::make<Action>();
    written->setId("x");
    written->setUri("s.o");
    // Writing does include the children, so an action written and read back comes without them.
    written->addAction(rt::make<Action>());
    const rt::XmlPtr xml = written->getXML();
    EXPECT_EQ(xml->attribute("id"), "x");
    EXPECT_EQ(xml->attribute("uri"), "s.o");
    EXPECT_EQ(xml->child("action")->length(), 1); // children directly inside, no wrapper
}

} // namespace
