/*
 * Exercises Operation on its own, with no service behind it: each case builds an operation, hangs
 * listeners or callbacks on it and plays the answering side itself through the dispatch calls or
 * cancel. What a listener hears is gathered in locals or in the fixture's counter and compared
 * straight after the call, so these cases also pin that delivery and replay happen synchronously.
 * Time-outs run on a test clock instead of real time. The last fixture covers the waiting window,
 * which is shared between operations and therefore has to be taken down after each case.
 */
#include "RpcTestSupport.h"
#include "os/kernel/lang/Callback.h"
#include "os/kernel/lang/UnsupportedError.h"
#include "os/ui/window/WaitingWindow.h"
#include "os/ui/window/WindowTestSupport.h"
#include "rt/core/Array.h"
#include "rt/core/Function.h"
#include "rt/loop/TestClock.h"

#include <cmath>
#include <functional>

namespace {

using namespace rpctest;
using os::kernel::command::IAsyncCommand;
using os::ui::window::WaitingWindow;

// Built with a null service and two arguments, 1 and "a". Later cases rely on that count: they
// expect context() to be an array of length 2.
OperationPtr operation(const QString& name = QStringLiteral("getHomePageList"))
{
    return rt::make<Operation>(nullptr, name, Value(rt::Array::create({Value(1), Value("a")})));
}

struct OperationTest : uitest::UiTest {
    int calls = 0;
    // Counts every event it is given, whatever its type or sender. A case that hangs it on several
    // operations therefore reads one running total.
    rt::Listener counter = rt::Listener::function([this](const rt::EventPtr&) { ++calls; });
};

// An answer given before a listener comes is replayed to it at once on every
// registration path, for "result", "fault" and "progress" only.
TEST_F(OperationTest, ALateListenerHearsAResultFaultOrProgressOnEveryPath)
{
    using Dispatch = std::function<void(Operation&)>;
    // `replayed` is the expectation for a listener that comes after the answer. The time-out and
    // the cancel are dispatched in the same way but must leave nothing behind for a late listener.
    const struct {
        const char* type;
        Dispatch dispatch;
        bool replayed;
    } answers[] = {
        {"result", [](Operation& o) { o.dispatchResult(Value(7)); }, true},
        {"fault", [](Operation& o) { o.dispatchFault(Value("down")); }, true},
        {"progress", [](Operation& o) { o.dispatchProgress(1, 2); }, true},
        {"timeout", [](Operation& o) { o.dispatchTimeout(); }, false},
        {"cancel", [](Operation& o) { o.cancel(); }, false},
    };
    using Add = std::function<void(Operation&, const QString&, const rt::Listener&)>;
    // Puts the listener in the one position whose type is wanted and an empty Listener in the
    // other four, so the five-slot calls below register for a single type, like the other paths.
    const auto slot = [](const QString& type, const QString& wanted, const rt::Listener& l) {
        return type == wanted ? l : rt::Listener();
    };
    const struct {
        const char* path;
        Add add;
    } paths[] = {
        {"addEventListener", [](Operation& o, const QString& t, const rt::Listener& l) { o.addEventListener(t, l); }},
        {"addOperationListener",
         [&](Operation& o, const QString& t, const rt::Listener& l) {
             o.addOperationListener(slot(t, "result", l), slot(t, "fault", l), slot(t, "progress", l),
                                    slot(t, "timeout", l), slot(t, "cancel", l));
         }},
        {"addActionListener",
         [&](Operation& o, const QString& t, const rt::Listener& l) {
             o.addActionListener(slot(t, "result", l), slot(t, "fault", l), slot(t, "progress", l),
                                 slot(t, "timeout", l), slot(t, "cancel", l));
         }},
        {"single listeners",
         [](Operation& o, const QString& t, const rt::Listener& l) {
             // The separate add methods carry no type argument, so the type picks the method here;
             // the last branch takes what is left of the table, "cancel".
             if (t == "result")
                 o.addResultListener(l);
             else if (t == "fault")
                 o.addFaultListener(l);
             else if (t == "progress")
                 o.addProgressListener(l);
             else if (t == "timeout")
                 o.addTimeoutListener(l);
             else
                 o.addCancelListener(l);
         }},
    };
    for (const auto& answer : answers) {
        for (const auto& path : paths) {
            // A fresh operation for each pair of answer and path, 5 by 4 or 20 in all, so that no
            // stored answer or listener carries over into the next pair.
            const auto op = operation();
            answer.dispatch(*op);
            QStringList heard;
            path.add(*op, answer.type, rt::Listener::function([&](const rt::EventPtr& e) {
                // An event of another class, or one that names another operation, is recorded as
                // "?", so it fails the comparison below instead of passing on its type alone.
                const auto event = std::dynamic_pointer_cast<ServiceEvent>(e);
                heard << (event && event->operation() == op ? e->type() : QStringLiteral("?"));
            }));
            // Nothing is dispatched after the listener is added, so whatever is in `heard` can
            // only be the replay, and it must have come before add returned.
            EXPECT_EQ(heard, answer.replayed ? QStringList{answer.type} : QStringList())
                << answer.type << " via " << path.path;
        }
    }
}

TEST_F(OperationTest, ACallbackSetAfterTheAnswerIsCalledAtOnceAndAReplacedOneNoMore)
{
    const auto op = operation();
    op->dispatchResult(Value("done"));
    QStringList heard;
    // Builds a Callback from one function only, the one for a result. `who` is kept as a bare
    // pointer, which holds because the callers pass string literals.
    const auto callback = [&heard](const char* who) {
        return rt::make<os::kernel::lang::Callback>(
            Value(rt::make<rt::Function>([&heard, who](const Value&, const rt::ValueList&) {
                heard << QString::fromLatin1(who);
                return Value();
            })));
    };
    // The result is already stored, so setting "first" calls it at once. Setting "second" through
    // the other setter replaces it and is called at once too. The new dispatch then reaches
    // "second" alone, which gives first, second, second.
    op->setOperationCallback(callback("first"));
    op->setActionCallback(callback("second"));
    op->dispatchResult(Value("again"));
    EXPECT_EQ(heard, QStringList({"first", "second", "second"}));
}

// Every answer of an operation, a cancel included, reaches the callback's
// function for it; a replaced callback hears none of them.
TEST_F(OperationTest, TheCallbackHearsEachAnswerACancelIncluded)
{
    using Dispatch = std::function<void(Operation&)>;
    const struct {
        const char* type;
        Dispatch dispatch;
    } answers[] = {
        {"result", [](Operation& o) { o.dispatchResult(Value(7)); }},
        {"fault", [](Operation& o) { o.dispatchFault(Value("down")); }},
        {"progress", [](Operation& o) { o.dispatchProgress(1, 2); }},
        {"timeout", [](Operation& o) { o.dispatchTimeout(); }},
        {"cancel", [](Operation& o) { o.cancel(); }},
    };
    for (const auto& answer : answers) {
        QStringList heard;
        const auto hearing = [&heard](const char* who) {
            // One function fills all five positions of the callback, so the type in the record is
            // read from the event passed as the first argument. A call without arguments shows up
            // as "?".
            return Value(rt::make<rt::Function>([&heard, who](const Value&, const rt::ValueList& args) {
                heard << QString::fromLatin1(who) + u':' +
                             (args.empty() ? QStringLiteral("?") : args.front().as<rt::Event>()->type());
                return Value();
            }));
        };
        const auto callback = [&](const char* who) {
            return rt::make<os::kernel::lang::Callback>(hearing(who), hearing(who), hearing(who), hearing(who),
                                                        hearing(who));
        };
        const auto op = operation();
        // Both setters write the same place, so "replaced" is gone before the answer comes. For a
        // fault the record must be exactly "held:fault", with no "replaced:fault" before it.
        op->setOperationCallback(callback("replaced"));
        op->setCallback(callback("held"));
        answer.dispatch(*op);
        EXPECT_EQ(heard, QStringList{QStringLiteral("held:") + QString::fromLatin1(answer.type)}) << answer.type;
    }
}

// Only an absent value keeps the stored answer: 0, false, "", NaN and null are
// answers of their own and reach listeners and replays as they are.
TEST_F(OperationTest, FalsyAnswersAreStoredAndOnlyAnAbsentOneKeepsTheLast)
{
    const Value answers[] = {Value(0), Value(false), Value(""), Value(std::nan("")), Value::null()};
    for (const Value& answer : answers) {
        const auto op = operation();
        op->dispatchResult(Value("earlier"));
        Value heard;
        // "earlier" is already stored, so this listener hears it at once; the dispatch below has
        // to overwrite `heard` with the new answer for the check to hold.
        op->addResultListener(rt::Listener::function(
            [&heard](const rt::EventPtr& e) { heard = std::static_pointer_cast<ServiceEvent>(e)->result(); }));
        op->dispatchResult(answer);
        // NaN is not equal to itself, so it needs the second test; every other answer has to match
        // strictly, type included.
        EXPECT_TRUE(heard.strictEquals(answer) || (answer.isNumber() && std::isnan(heard.toNumber())))
            << answer.toString().toStdString();
        Value replayed;
        op->addResultListener(rt::Listener::function(
            [&replayed](const rt::EventPtr& e) { replayed = std::static_pointer_cast<ServiceEvent>(e)->result(); }));
        // The comparison as text lets NaN match too, since both sides then give the same string.
        EXPECT_EQ(replayed.toString(), answer.toString());

        op->dispatchFault(answer);
        EXPECT_EQ(op->fault().toString(), answer.toString());
        // Called with no argument, unlike Value::null() in the table, which is passed explicitly
        // and is stored like any other answer.
        op->dispatchResult();
        op->dispatchFault();
        EXPECT_EQ(op->result().toString(), answer.toString()) << "absent keeps the result";
        EXPECT_EQ(op->fault().toString(), answer.toString()) << "absent keeps the fault";
    }
    // Through the kernel's contract an absent answer is absent too.
    const auto op = operation();
    op->dispatchResult(Value("kept"));
    // Called through a pointer to the interface, the argumentless call resolves against
    // IAsyncCommand's declaration and not Operation's, so it needs a check of its own.
    std::static_pointer_cast<IAsyncCommand>(op)->dispatchResult();
    EXPECT_EQ(op->result().toString(), "kept");
}

TEST_F(OperationTest, ProgressOfZeroKeepsTheCountsAndAnyEventPassingSetsItsFlag)
{
    const auto op = operation();
    op->dispatchProgress(5, 10);
    // Zero counts do not reset what is known: after (5, 10) and then (0, 0) the operation still
    // reports 5 of 10.
    op->dispatchProgress(0, 0);
    EXPECT_EQ(op->progress(), 5u);
    EXPECT_EQ(op->total(), 10u);

    // An event of another sender passing dispatchEvent counts as the answer.
    const auto carrier = operation();
    // The event carries neither an operation nor a fault value. Its type passing through the
    // carrier is enough, so the fault listener added next is called at once and the count becomes
    // 1.
    carrier->dispatchEvent(rt::makeEvent<ServiceEvent>(ServiceEvent::FAULT));
    carrier->addFaultListener(counter);
    EXPECT_EQ(calls, 1);
}

TEST_F(OperationTest, AListenerAssigningTheEventsResultChangesTheOperations)
{
    const auto op = operation();
    // Listeners of one dispatch share the event object and run in the order they were added. This
    // one rewrites the event first, so the next one must already read the new result and the added
    // property.
    op->addResultListener(rt::Listener::function([](const rt::EventPtr& e) {
        const auto event = std::static_pointer_cast<ServiceEvent>(e);
        event->setResult(Value("rewritten"));
        event->writeProperty(QStringLiteral("note"), Value("attached"));
    }));
    std::shared_ptr<ServiceEvent> seen;
    op->addResultListener(rt::Listener::function([&seen](const rt::EventPtr& e) {
        seen = std::static_pointer_cast<ServiceEvent>(e);
        EXPECT_EQ(seen->result().toString(), "rewritten");
        EXPECT_EQ(seen->readProperty(QStringLiteral("note")).toString(), "attached");
    }));
    op->dispatchResult(Value("sent"));
    ASSERT_TRUE(seen);
    // The assignment on the event went through to the operation, which no longer holds the "sent"
    // it was dispatched with.
    EXPECT_EQ(op->result().toString(), "rewritten");
    EXPECT_EQ(seen->context().as<rt::Array>()->length(), 2) << "the call's arguments";
    // A clone must stay a ServiceEvent and keep its operation, or a listener that is handed a
    // clone could not tell who answered.
    const auto copy = std::dynamic_pointer_cast<ServiceEvent>(seen->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->operation(), op);
}

TEST_F(OperationTest, APlainOperationSendsAndAnnouncesNothingAndHasNoChildren)
{
    const auto op = operation();
    // One counter hangs on "execute" and on all the command listener slots, so a single total of 0
    // shows that neither execute() nor call() announced anything.
    op->addEventListener(QStringLiteral("execute"), counter);
    op->addCommandListener(counter, counter, counter, counter, counter);
    EXPECT_EQ(op->execute().as<Operation>(), op);
    EXPECT_EQ(op->call(Value("ignored"))->getActionContext().isNull(), true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(op->owner().isNull(), true);

    // The calls that treat a command as a container of children, plus kind(). Each is wrapped in a
    // function so that the loop can check that it throws by itself.
    const std::function<void()> members[] = {
        [&] { op->addAction(operation()); },       [&] { op->addActionAt(operation(), 0); },
        [&] { op->removeAction(operation()); },    [&] { op->addCommand(operation()); },
        [&] { op->addCommandAt(operation(), 0); }, [&] { op->addOperation(Value()); },
        [&] { op->addOperationAt(Value(), 0); },   [&] { op->removeCommand(operation()); },
        [&] { (void)op->numCommands(); },          [&] { (void)op->kind(); },
    };
    for (const auto& member : members)
        EXPECT_THROW(member(), os::kernel::lang::UnsupportedError);
}

// The time-out counts from execute; an answer before it stops it, 0 is none.
TEST_F(OperationTest, ATimeoutCountsFromExecuteAndAnAnswerStopsIt)
{
    // Time moves only by the advance calls below, so the limits can be hit to the millisecond
    // without waiting.
    rt::TestClock clock;
    const auto op = operation();
    op->addTimeoutListener(counter);
    // Setting the time-out starts nothing: 5000 pass, more than the 3000 set, and the count stays
    // 0 until execute has run.
    op->setTimeout(3000);
    clock.advance(5000);
    EXPECT_EQ(calls, 0) << "not executed";
    op->execute();
    // Checks both sides of the limit: 2999 after execute is still quiet, and one more makes 3000
    // and fires.
    clock.advance(2999);
    EXPECT_EQ(calls, 0);
    clock.advance(1);
    EXPECT_EQ(calls, 1);
    clock.advance(10000);
    EXPECT_EQ(calls, 1) << "once";
    op->dispatchResult(Value("late"));
    EXPECT_EQ(op->result().toString(), "late") << "a late answer still comes";

    const auto answered = operation();
    answered->addTimeoutListener(counter);
    answered->setTimeout(100);
    answered->execute();
    // The answer comes before the 100 are over, so advancing by 1000 must not raise the count.
    answered->dispatchResult(Value(1));
    clock.advance(1000);
    const auto none = operation();
    none->addTimeoutListener(counter);
    none->execute();
    clock.advance(100000);
    // The counter is shared by all three operations: the 1 is the first one's time-out, and
    // neither the answered operation nor the one without a time-out added to it.
    EXPECT_EQ(calls, 1);
}

TEST_F(OperationTest, TheXmlFormWritesElementPartsAndNotTheArguments)
{
    const auto op = operation();
    op->setMetadata(Value(uitest::xml("<meta kind=\"m\"/>")));
    op->properties().as<rt::Object>()->writeProperty(QStringLiteral("retry"), Value("2"));
    op->setData(Value(uitest::xml("<record id=\"r1\"/>")));
    const QString written = uitest::markup(op->getXML());
    // The arguments 1 and "a" that operation() gave do not appear in the markup; metadata,
    // properties and data do, in this order.
    EXPECT_EQ(written, "<operation><meta kind=\"m\"/><properties><retry>2</retry></properties>"
                       "<data><record id=\"r1\"/></data></operation>");

    // Read into a second operation, so the values checked below can only have come from the
    // markup, while its own two arguments must survive setXML.
    const auto read = operation();
    read->setXML(uitest::xml(written));
    EXPECT_EQ(uitest::markup(read->metadata().as<rt::Xml>()), "<meta kind=\"m\"/>");
    EXPECT_EQ(read->properties().as<rt::Object>()->readProperty(QStringLiteral("retry")).toString(), "2");
    EXPECT_EQ(uitest::markup(read->data().as<rt::Xml>()), "<record id=\"r1\"/>");
    EXPECT_EQ(read->context().as<rt::Array>()->length(), 2) << "the arguments stay";
}

// The waiting window is reached through static members and so outlives a case. It is hidden before
// the base class tears down, so that no hold leaks into the next case.
struct OperationWaitingTest : uitest::PopUpTest {
    void TearDown() override
    {
        WaitingWindow::hide();
        uitest::PopUpTest::TearDown();
    }
    // No window at all counts as not shown, so the cases can ask before the first one exists and
    // after it is gone.
    static bool windowShown()
    {
        const auto window = WaitingWindow::window();
        return window && window->isShown();
    }
};

// Every operation that showed the window holds it until its own answer.
TEST_F(OperationWaitingTest, TheWindowStaysUpUntilTheLastOperationThatShowedItAnswers)
{
    const auto first = operation();
    const auto second = operation();
    first->showWaitingWindow(QString::fromUtf8("加载中"));
    // Showing twice still makes one hold for this operation: its single fault below brings holds()
    // down to 0.
    second->showWaitingWindow();
    second->showWaitingWindow();
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(WaitingWindow::window()->promptPosition(), WaitingWindow::CENTER_CENTER);
    first->dispatchResult(Value(1));
    EXPECT_TRUE(windowShown()) << "the second still waits";
    second->dispatchFault(Value("down"));
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(WaitingWindow::holds(), 0);

    // `first` got its result above, so no further answer is due that would release a new hold; the
    // call must leave the window down.
    first->showWaitingWindow(QStringLiteral("again"));
    EXPECT_FALSE(windowShown()) << "an answered operation shows nothing";
    {
        // The only reference ends with the block. No answer was dispatched, so letting go of the
        // window has to come from the operation's destruction.
        const auto dropped = operation();
        dropped->showWaitingWindow();
    }
    EXPECT_FALSE(windowShown()) << "an operation that goes unanswered lets go";
}

} // namespace
