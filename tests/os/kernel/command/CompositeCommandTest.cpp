/*
 * Checks how a composite command runs its children, in sequence or in parallel, and which events
 * it sends on the way. Small child classes either finish at once or answer when the test wants it,
 * and a recording composite counts how often its own handle runs, which happens on completion. A
 * log turns the composite's events into text lines, and the tests compare whole lists of them, so
 * the exact order is part of the contract. Several tests execute twice, because a fault, a cancel
 * and a completion each leave a different state for the next run.
 */
#include "os/kernel/command/CompositeCommand.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/command/Command.h"
#include "os/kernel/command/CommandTestSupport.h"
#include "os/kernel/command/ParallelCommand.h"
#include "os/kernel/command/SequenceCommand.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace os::kernel;
using command::AsyncCommand;
using command::Command;
using command::CompositeCommand;
using command::ICommandPtr;
using event::CommandEvent;

// An asynchronous child whose work is `answer`, run in handle (nothing by default).
class Child : public AsyncCommand {
public:
    explicit Child(const QString& name, std::function<void(Child&)> answer = {})
        : AsyncCommand(name), m_answer(std::move(answer))
    {
    }
    rt::Value handle(const rt::EventPtr& event) override
    {
        ++runs;
        // The answer is sent from inside handle, so it reaches the composite while the child's
        // execute is still running. With an empty function the child stays silent until the test
        // answers for it.
        if (m_answer)
            m_answer(*this);
        return AsyncCommand::handle(event);
    }
    int runs = 0;

private:
    std::function<void(Child&)> m_answer;
};

// A plain command that counts its runs.
class Plain : public Command {
public:
    using Command::Command;
    rt::Value handle(const rt::EventPtr& event) override
    {
        ++runs;
        return Command::handle(event);
    }
    int runs = 0;
};

// A composite that records its own completion (its handle).
class Recording : public CompositeCommand {
public:
    using CompositeCommand::CompositeCommand;
    rt::Value handle(const rt::EventPtr& event) override
    {
        ++completions;
        return CompositeCommand::handle(event);
    }
    int completions = 0;
};

// A composite whose completion answers with a value of its own.
class Answering : public CompositeCommand {
public:
    using CompositeCommand::CompositeCommand;
    // The base handle is not called, so 42 is all that the completion gives and can be told apart
    // from the composite itself.
    rt::Value handle(const rt::EventPtr&) override { return 42; }
};

// Gives "?" for a value that holds no command, so a wrong value shows up in the compared lines
// instead of crashing the test.
QString nameOf(const rt::Value& value)
{
    const auto command = value.as<command::ICommand>();
    return command ? command->name() : QStringLiteral("?");
}

// Only these types are logged. A timeout would not appear in the lines.
const QStringList compositeTypes{"execute", "preprocess", "postprocess", "progress", "result", "fault", "cancel"};

// The events of the composite as "type:detail" lines.
struct CompositeLog {
    QStringList lines;

    void watch(CompositeCommand& composite)
    {
        for (const QString& type : compositeTypes) {
            // The composite is captured by reference, since a shared pointer inside its own
            // listener would keep it alive for good. The log is captured as a bare pointer and
            // must be there whenever the composite sends an event.
            composite.addEventListener(type, rt::Listener::function([this, &composite](const rt::EventPtr& e) {
                                           lines.append(describe(composite, e));
                                       }));
        }
    }
    static QString describe(const CompositeCommand& composite, const rt::EventPtr& e)
    {
        // This cast is unchecked, so a type may be added to the watched list only if it arrives as
        // a CommandEvent.
        const auto event = std::static_pointer_cast<CommandEvent>(e);
        const QString& type = e->type();
        if (type == "execute") {
            // The composite sends "execute" in two senses. With itself as the command it marks the
            // completion and reads "execute:self"; otherwise the data holds the child that is
            // about to run, as in "execute:a".
            if (event->command().get() == static_cast<const command::ICommand*>(&composite))
                return QStringLiteral("execute:self");
            return "execute:" + nameOf(event->data());
        }
        // These two carry the child as the event's command, not in its data.
        if (type == "preprocess" || type == "postprocess")
            return type + ":" + nameOf(rt::toValue(event->command()));
        if (type == "progress")
            return QStringLiteral("progress:%1/%2").arg(event->progress()).arg(event->total());
        if (type == "fault")
            return "fault:" + event->fault().toString();
        // Result and cancel come down to here and are logged by their type alone.
        return type;
    }
};

struct CompositeCommandTest : ::testing::Test {
    void SetUp() override { registerKernelClasses(); }
    // Drops the singletons, so that no state made in one test is seen by the next.
    void TearDown() override { rt::Singletons::resetAll(); }

    // Builds a composite from children of different classes and watches it before handing it out,
    // so the log misses nothing of the run. The text "parallel" selects a parallel run, and the
    // empty text used by most tests a sequence.
    template <class... C>
    std::shared_ptr<Recording> composite(const QString& kind, const std::shared_ptr<C>&... children)
    {
        auto made = rt::make<Recording>(kind, QList<ICommandPtr>{children...});
        log.watch(*made);
        return made;
    }
    CompositeLog log;
};

// The answers are made from the child's name, so the fault of child "a" reads "fault:a!" in the
// log.
const auto answerResult = [](Child& c) { c.dispatchResult(c.name()); };
const auto answerFault = [](Child& c) { c.dispatchFault(c.name() + "!"); };

TEST_F(CompositeCommandTest, WithoutChildrenItCompletesAtOnceAndGivesNoResult)
{
    auto made = composite("");
    EXPECT_EQ(made->execute().objectPtr(), made.get());
    // The log listens for "result" too, and no such line comes: completing shows as "execute:self"
    // and does not send a result.
    EXPECT_EQ(log.lines, QStringList{"execute:self"});
    EXPECT_EQ(made->completions, 1);
}

TEST_F(CompositeCommandTest, ExecuteGivesWhatTheExecuteStepGivesOnlyWithoutChildren)
{
    auto made = rt::make<Answering>();
    EXPECT_EQ(made->execute().toInt(), 42);
    // With a child present, execute gives the composite and no longer the 42, even though this
    // child is synchronous.
    made->addCommand(rt::make<Plain>("a"));
    EXPECT_EQ(made->execute().objectPtr(), made.get());
}

TEST_F(CompositeCommandTest, SequenceOfTwoSynchronousCommandsRunsInOrderWithItsDebugLines)
{
    auto a = rt::make<Plain>("a");
    auto b = rt::make<Plain>("b");
    auto made = composite("", a, b);
    // Capturing starts after the composite is built, so only the messages of the run are compared.
    rt::LogCapture capture;
    made->execute();
    // A synchronous child sends postprocess before progress. An asynchronous one sends them the
    // other way round, as the outcomes table below shows.
    EXPECT_EQ(log.lines, (QStringList{"execute:a", "preprocess:a", "postprocess:a", "progress:1/2", "execute:b",
                                      "preprocess:b", "postprocess:b", "progress:2/2", "execute:self"}));
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 1);
    const QString self = made->toString();
    const QString first = a->toString();
    const QString second = b->toString();
    // The remaining number still includes the command about to start, so it reads 2 before the
    // first of two children and 1 before the second.
    EXPECT_EQ(capture.messages(),
              (QStringList{"Executing composite command '" + self + "' in sequence",
                           "Executing next command '" + first + "'. Remaining number of commands: '2'",
                           "Executing command: " + first,
                           "Command '" + first + "' is synchronous and is executed. Trying to execute next command.",
                           "Executing next command '" + second + "'. Remaining number of commands: '1'",
                           "Executing command: " + second,
                           "Command '" + second + "' is synchronous and is executed. Trying to execute next command.",
                           "All commands in '" + self + "' have been executed. Dispatching 'complete' event."}));
}

TEST_F(CompositeCommandTest, SequenceOutcomesTable)
{
    // Each case gives the behaviour of the first child "a"; the second child "b" is always
    // synchronous. Its run count shows whether the sequence got past "a".
    struct Case {
        const char* name;
        std::function<void(Child&)> first;
        bool failOnFault;
        QStringList events;
        int secondRuns;
        bool completed;
    };
    // A child that faults sends neither progress nor postprocess. When the sequence goes on
    // regardless, "b" is the first to be counted, and the run completes at 1/2 instead of 2/2. A
    // stopping fault, a cancel and a missing answer all leave "b" unrun and the composite
    // uncompleted.
    const QList<Case> cases{
        {"asynchronous result",
         answerResult,
         true,
         {"execute:a", "preprocess:a", "progress:1/2", "postprocess:a", "execute:b", "preprocess:b", "postprocess:b",
          "progress:2/2", "execute:self"},
         1,
         true},
        {"fault stops", answerFault, true, {"execute:a", "preprocess:a", "fault:a!"}, 0, false},
        {"fault goes on",
         answerFault,
         false,
         {"execute:a", "preprocess:a", "fault:a!", "execute:b", "preprocess:b", "postprocess:b", "progress:1/2",
          "execute:self"},
         1,
         true},
        {"cancel", [](Child& c) { c.cancel(); }, true, {"execute:a", "preprocess:a", "cancel"}, 0, false},
        {"never answers", {}, true, {"execute:a", "preprocess:a"}, 0, false},
    };
    for (const Case& c : cases) {
        // The cases share the fixture's log, so the lines of the case before have to go.
        log.lines.clear();
        auto a = rt::make<Child>("a", c.first);
        auto b = rt::make<Plain>("b");
        auto made = composite("", a, b);
        made->setFailOnFault(c.failOnFault);
        made->execute();
        EXPECT_EQ(log.lines, c.events) << c.name;
        EXPECT_EQ(b->runs, c.secondRuns) << c.name;
        EXPECT_EQ(made->completions, c.completed ? 1 : 0) << c.name;
    }
}

TEST_F(CompositeCommandTest, AfterAStoppingFaultTheSequenceStartsAgainAndWaitsForTheNewAnswer)
{
    int attempt = 0;
    // The same child faults in the first run and gives a result in the second. The old fault is
    // still stored in the child, and the second run must wait for the new answer instead of taking
    // the old one.
    auto a = rt::make<Child>("a", [&attempt](Child& c) {
        if (++attempt == 1)
            c.dispatchFault("first");
        else
            c.dispatchResult("second");
    });
    auto b = rt::make<Plain>("b");
    auto made = composite("", a, b);
    made->execute();
    // A stopping fault leaves no current command, and the next execute begins with "a" again,
    // counting progress from 1/2.
    EXPECT_EQ(made->currentCommand(), nullptr);
    log.lines.clear();
    made->execute();
    EXPECT_EQ(log.lines, (QStringList{"execute:a", "preprocess:a", "progress:1/2", "postprocess:a", "execute:b",
                                      "preprocess:b", "postprocess:b", "progress:2/2", "execute:self"}));
    EXPECT_EQ(made->completions, 1);
}

TEST_F(CompositeCommandTest, AfterACancelTheSequenceGoesOnWithTheNextChild)
{
    auto a = rt::make<Child>("a", [](Child& c) { c.cancel(); });
    auto b = rt::make<Plain>("b");
    auto made = composite("", a, b);
    made->execute();
    // Unlike after a fault, the cancelled child stays the current command. The next execute passes
    // over it to "b", and as "a" was never counted, the run completes at 1/2.
    EXPECT_EQ(made->currentCommand().get(), static_cast<command::ICommand*>(a.get()));
    log.lines.clear();
    made->execute();
    EXPECT_EQ(log.lines, (QStringList{"execute:b", "preprocess:b", "postprocess:b", "progress:1/2", "execute:self"}));
    EXPECT_EQ(a->runs, 1);
}

TEST_F(CompositeCommandTest, ASecondRunOfACompletedSequenceRunsNoChild)
{
    auto a = rt::make<Plain>("a");
    auto made = composite("", a);
    made->execute();
    log.lines.clear();
    // A completed sequence has no child left to run, so it completes again at once, just as a
    // composite without children does.
    made->execute();
    EXPECT_EQ(log.lines, QStringList{"execute:self"});
    EXPECT_EQ(a->runs, 1);
}

TEST_F(CompositeCommandTest, AChildThatAnsweredBeforeTheFirstRunCountsAsAnswered)
{
    auto a = rt::make<Child>("a");
    // The child has no answer of its own when it runs, so the completion can come only from this
    // result given beforehand.
    a->dispatchResult("early");
    auto made = composite("", a);
    made->execute();
    EXPECT_EQ(made->completions, 1);
}

TEST_F(CompositeCommandTest, AWaitingCompositeLivesUntilItsChildAnswers)
{
    auto a = rt::make<Child>("a");
    auto made = rt::make<Recording>("", QList<ICommandPtr>{a});
    std::weak_ptr<Recording> weak = made;
    made->execute();
    // Drops the only reference the test holds. The waiting composite has to be kept alive by
    // something else, or the answer below would find nobody. That hold must end with the
    // completion, or the composite would leak.
    made.reset();
    ASSERT_FALSE(weak.expired());
    a->dispatchResult(1);
    EXPECT_TRUE(weak.expired()); // completed, and no longer held
}

TEST_F(CompositeCommandTest, ParallelOutcomesTable)
{
    // Each case builds its composite and puts the children that answer late into the list it is
    // given; the test answers for them after execute has returned. The last field is the number of
    // children the composite still holds at the end.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Recording>(CompositeCommandTest&, QList<std::shared_ptr<Child>>&)> build;
        QStringList events;
        int remaining;
    };
    // The number left over follows from how each child ends. A child that gives a result or a
    // fault is taken out, while a synchronous or cancelled child stays. Synchronous children send
    // no progress here, and no "execute" line is sent for a child, unlike in a sequence.
    const QList<Case> cases{
        {"three asynchronous, the first at once",
         [](CompositeCommandTest& t, QList<std::shared_ptr<Child>>& waiting) {
             waiting = {rt::make<Child>("b"), rt::make<Child>("c")};
             return t.composite("parallel", rt::make<Child>("a", answerResult), waiting[0], waiting[1]);
         },
         {"preprocess:a", "progress:1/3", "postprocess:a", "preprocess:b", "preprocess:c", "progress:2/3",
          "postprocess:b", "progress:3/3", "postprocess:c", "execute:self"},
         0},
        {"asynchronous at once, then synchronous",
         [](CompositeCommandTest& t, QList<std::shared_ptr<Child>>&) {
             // The first child answers before the second has started. The composite must not take
             // that for the end: it completes once, after "b" has run.
             return t.composite("parallel", rt::make<Child>("a", answerResult), rt::make<Plain>("b"));
         },
         {"preprocess:a", "progress:1/2", "postprocess:a", "preprocess:b", "postprocess:b", "execute:self"},
         1},
        {"synchronous only",
         [](CompositeCommandTest& t, QList<std::shared_ptr<Child>>&) {
             return t.composite("parallel", rt::make<Plain>("a"), rt::make<Plain>("b"));
         },
         {"preprocess:a", "postprocess:a", "preprocess:b", "postprocess:b", "execute:self"},
         2},
        {"a fault, then the other answers",
         [](CompositeCommandTest& t, QList<std::shared_ptr<Child>>& waiting) {
             // A fault does not keep the other child from running and answering, but the composite
             // then never completes, so "execute:self" is missing. The cancel in the next case has
             // the same effect.
             waiting = {rt::make<Child>("b")};
             return t.composite("parallel", rt::make<Child>("a", answerFault), waiting[0]);
         },
         {"preprocess:a", "fault:a!", "preprocess:b", "progress:1/2", "postprocess:b"},
         0},
        {"a cancel, then the other answers",
         [](CompositeCommandTest& t, QList<std::shared_ptr<Child>>& waiting) {
             waiting = {rt::make<Child>("b")};
             return t.composite("parallel", rt::make<Child>("a", [](Child& c) { c.cancel(); }), waiting[0]);
         },
         {"preprocess:a", "cancel", "preprocess:b", "progress:1/2", "postprocess:b"},
         1},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        QList<std::shared_ptr<Child>> waiting;
        auto made = c.build(*this, waiting);
        made->execute();
        // The late children answer in list order, which fixes the order of the progress lines:
        // with three children "b" gives 2/3 and "c" gives 3/3.
        for (const auto& child : waiting)
            child->dispatchResult(child->name());
        EXPECT_EQ(log.lines, c.events) << c.name;
        EXPECT_EQ(made->numCommands(), c.remaining) << c.name;
        EXPECT_EQ(made->currentCommand(), nullptr) << c.name;
    }
}

TEST_F(CompositeCommandTest, OnlyTheExactTextParallelSelectsParallel)
{
    // The comparison is exact, including case. Other text, also the empty one, is not refused but
    // reads back as "sequence".
    for (const auto& [text, expected] :
         {std::pair{"parallel", "parallel"}, std::pair{"PARALLEL", "sequence"}, std::pair{"Parallel", "sequence"},
          std::pair{"", "sequence"}, std::pair{"sequence", "sequence"}}) {
        auto made = rt::make<CompositeCommand>();
        made->setConcurrent(text);
        EXPECT_EQ(made->concurrent(), expected) << text;
    }
    EXPECT_EQ(rt::make<command::ParallelCommand>()->kind(), command::CompositeKind::Parallel);
    EXPECT_EQ(rt::make<command::SequenceCommand>()->kind(), command::CompositeKind::Sequence);
}

TEST_F(CompositeCommandTest, AddingAndRemovingKeepOrderAndTotalOnlyGrows)
{
    auto made = rt::make<CompositeCommand>();
    auto a = rt::make<Plain>("a");
    auto b = rt::make<Plain>("b");
    auto c = rt::make<Plain>("c");
    made->addCommand(a);
    // Index 5 lies beyond the single child, so "b" goes to the end. With "c" then put at 0, the
    // order is c, a, b.
    made->addCommandAt(b, 5);
    made->addCommandAt(c, 0);
    EXPECT_EQ(made->numCommands(), 3);
    EXPECT_EQ(nameOf(made->children()->getItemAt(0)), "c");
    EXPECT_EQ(nameOf(made->children()->getItemAt(2)), "b");
    // Removing a command that is not a child changes nothing and raises no error.
    made->removeCommand(rt::make<Plain>("stranger"));
    EXPECT_EQ(made->numCommands(), 3);
    made->removeCommand(a);
    EXPECT_EQ(made->numCommands(), 2);
    // The total counts what was added, so it stays at 3 while two children are left. Use
    // numCommands for the current number.
    EXPECT_EQ(made->total(), 3u);
}

TEST_F(CompositeCommandTest, MissingArgumentsRaiseTheirMessages)
{
    auto made = rt::make<CompositeCommand>();
    // Returns the message of the error raised, or "no error", so a check that raises nothing fails
    // with a readable comparison.
    const auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const rt::Error& e) {
            return e.message();
        }
        return QStringLiteral("no error");
    };
    EXPECT_EQ(message([&] { made->addCommand(nullptr); }), "The command argument must not be null");
    EXPECT_EQ(message([&] { made->addCommandAt(nullptr, 0); }), "The command argument must not be null");
    EXPECT_EQ(message([&] { made->removeCommand(nullptr); }), "asyncCommand argument must not be null");
    EXPECT_EQ(message([&] { made->addOperation(rt::Value::null()); }), "The operationClass argument must not be null");
}

TEST_F(CompositeCommandTest, TenThousandChildrenThatAnswerAtOnceRunInConstantStack)
{
    // Both kinds of child are tried, as each finishes before its execute returns. If every
    // finished child started the next from within its own call, 10000 children would nest as many
    // calls and could exhaust the stack.
    for (const bool asynchronous : {false, true}) {
        auto made = rt::make<Recording>();
        for (int i = 0; i < 10000; ++i) {
            if (asynchronous)
                made->addCommand(rt::make<Child>(QString::number(i), answerResult));
            else
                made->addCommand(rt::make<Plain>(QString::number(i)));
        }
        made->execute();
        EXPECT_EQ(made->completions, 1);
        // The full count shows that no child was passed over on the way.
        EXPECT_EQ(made->progress(), 10000u);
    }
}

} // namespace
