/*
 * Checks a single command through its life: execute, the answers it sends, its fields and its XML
 * form. Most tests hang a recording listener on a command, drive the command through its dispatch
 * methods and compare the recorded types, so both order and count are part of the claim. Results,
 * faults and progress are replayed to listeners that come late, which is why it matters in each
 * test whether a listener is added before or after a dispatch.
 */
#include "os/kernel/command/Command.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/command/AsyncCommand.h"
#include "os/kernel/command/CommandTestSupport.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/Callback.h"
#include "os/kernel/util/ImageSource.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/LogCapture.h"
#include "rt/xml/Xml.h"

#include <gtest/gtest.h>

namespace {

using namespace os::kernel;
using command::AsyncCommand;
using command::Command;
using commandtest::EventLog;
using event::CommandEvent;

// The log adds its listeners in this order, so replays come out in it as well: result, fault,
// progress.
const QStringList answerTypes{"execute", "result", "fault", "progress", "timeout", "cancel"};

struct CommandTest : ::testing::Test {
    void SetUp() override { registerKernelClasses(); }
};

// A command that records the types of the events its handle receives (an
// event holds its command, so the command must not hold its events).
class CountingCommand : public Command {
public:
    rt::Value handle(const rt::EventPtr& event) override
    {
        handled.append(event->type());
        return Command::handle(event);
    }
    QStringList handled;
};

TEST_F(CommandTest, ExecuteDispatchesOneExecuteAndHandlesAnotherAndGivesTheCommand)
{
    auto command = rt::make<CountingCommand>();
    EventLog log;
    log.watch(*command, answerTypes);
    const rt::Value given = command->execute();
    // Listeners and handle each see an execute exactly once, so execute must neither skip handle
    // nor send its event twice.
    EXPECT_EQ(log.lines, QStringList{"execute"});
    ASSERT_EQ(command->handled.size(), 1);
    EXPECT_EQ(command->handled[0], QStringLiteral("execute"));
    // execute gives back the command itself, so a caller can go on working with it.
    EXPECT_EQ(given.objectPtr(), command.get());
    // The event holds its command as an ICommand. The cast brings both sides to that base, whose
    // address may differ from that of the whole object.
    EXPECT_EQ(log.last()->command().get(), static_cast<command::ICommand*>(command.get()));
    EXPECT_EQ(log.last()->targetObject(), command.get());
}

TEST_F(CommandTest, LateListenersOfResultFaultAndProgressAreReplayedButNotTimeoutOrCancel)
{
    auto command = rt::make<AsyncCommand>();
    // All five answers are sent before anyone listens, so whatever the log shows next can only be
    // a replay.
    command->dispatchResult(7);
    command->dispatchFault("f");
    command->dispatchProgress(1, 2);
    command->dispatchTimeout();
    command->dispatchCancel();

    EventLog late;
    late.watch(*command, answerTypes);
    EXPECT_EQ(late.lines, (QStringList{"result", "fault", "progress"}));
    EXPECT_EQ(late.last()->targetObject(), nullptr); // a replay is never dispatched
    EXPECT_EQ(std::dynamic_pointer_cast<CommandEvent>(late.events[0])->result().toInt(), 7);

    // A replay shows the values of its moment; a new dispatch reaches each listener once.
    command->setResult(8);
    EventLog later;
    command->addResultListener(later.listener());
    // The replay carries 8, although the last dispatched result was 7: the value is read when the
    // listener is added, not kept from the dispatch.
    EXPECT_EQ(later.last()->result().toInt(), 8);
    command->dispatchResult(9);
    // Each log holds one replay and one live event: 7 and 9 in the first, 8 and 9 in the second.
    EXPECT_EQ(late.lines.count("result"), 2);
    EXPECT_EQ(later.lines.count("result"), 2);
    command->dispatchTimeout();
    // No timeout was replayed, so the single line is the live one.
    EXPECT_EQ(late.lines.count("timeout"), 1);
}

TEST_F(CommandTest, TheSameLateListenerIsReplayedOnEveryAdd)
{
    auto command = rt::make<AsyncCommand>();
    command->dispatchResult(1);
    EventLog log;
    // One listener value is used for both adds on purpose, since each call of log.listener()
    // builds a new function.
    const rt::Listener listener = log.listener();
    command->addResultListener(listener);
    command->addResultListener(listener);
    EXPECT_EQ(log.lines.size(), 2);
    command->dispatchResult();
    EXPECT_EQ(log.lines.size(), 3); // still one registration
}

TEST_F(CommandTest, AnswerValuesFollowTheirRules)
{
    // Each case starts with a stored result of 1 and names the result expected after its dispatch.
    // Only a missing or null value leaves the 1 in place; 0, empty text and false are real answers
    // and replace it.
    struct Case {
        const char* name;
        std::function<void(AsyncCommand&)> act;
        rt::Value result;
    };
    const QList<Case> cases{
        {"no value keeps the result", [](AsyncCommand& c) { c.dispatchResult(); }, 1},
        {"null keeps the result", [](AsyncCommand& c) { c.dispatchResult(rt::Value::null()); }, 1},
        {"zero is stored", [](AsyncCommand& c) { c.dispatchResult(0); }, 0},
        {"empty text is stored", [](AsyncCommand& c) { c.dispatchResult(""); }, ""},
        {"false is stored", [](AsyncCommand& c) { c.dispatchResult(false); }, false},
    };
    for (const Case& c : cases) {
        auto command = rt::make<AsyncCommand>();
        command->setResult(1);
        EventLog log;
        command->addResultListener(log.listener());
        c.act(*command);
        // The event is sent in each case, also when the stored result stays as it was.
        EXPECT_EQ(log.lines.size(), 1) << c.name;
        // A strict comparison is needed to tell 0, empty text and false apart.
        EXPECT_TRUE(command->result().strictEquals(c.result)) << c.name;
    }
}

TEST_F(CommandTest, ProgressArgumentsOfZeroLeaveTheirField)
{
    auto command = rt::make<AsyncCommand>();
    EventLog log;
    command->addProgressListener(log.listener());
    const auto seen = [&] { return std::pair{log.last()->progress(), log.last()->total()}; };
    command->dispatchProgress(3, 10);
    EXPECT_EQ(seen(), (std::pair{3u, 10u}));
    // An omitted argument leaves its field alone: after 3 of 10 a bare call reports 3 of 10 again,
    // and a call with only 4 reports 4 of 10.
    command->dispatchProgress();
    EXPECT_EQ(seen(), (std::pair{3u, 10u}));
    command->dispatchProgress(4);
    EXPECT_EQ(seen(), (std::pair{4u, 10u}));
}

TEST_F(CommandTest, DispatchFaultStoresTheFaultUnderBothNames)
{
    auto command = rt::make<AsyncCommand>();
    command->dispatchFault("boom");
    EXPECT_EQ(command->fault().toString(), "boom");
    EXPECT_EQ(command->error().toString(), "boom");
    // The property is named "error" for access by name, which is also the name a change of the
    // fault is announced under.
    EXPECT_EQ(command->readProperty("error").toString(), "boom");
}

TEST_F(CommandTest, CompleteAndErrorListenersAreResultAndFaultListeners)
{
    auto command = rt::make<AsyncCommand>();
    EventLog log;
    // The prefix tells which add method took the listener, the rest which event reached it. A
    // complete listener is stored under "result" and an error listener under "fault", so nothing
    // is ever registered for "complete".
    command->addCompleteListener(log.listener("complete:"));
    command->addErrorListener(log.listener("error:"));
    command->dispatchResult(1);
    command->dispatchFault(2);
    EXPECT_EQ(log.lines, (QStringList{"complete:result", "error:fault"}));
    EXPECT_FALSE(command->hasEventListener("complete"));
}

TEST_F(CommandTest, AddCommandListenerRegistersTheFiveInOrder)
{
    auto command = rt::make<AsyncCommand>();
    EventLog log;
    command->addCommandListener(log.listener("r:"), log.listener("f:"), log.listener("p:"), log.listener("t:"),
                                log.listener("c:"));
    // The list also holds "execute", which none of the five listeners is meant for, so six events
    // give five lines.
    for (const QString& type : answerTypes)
        command->dispatchEvent(command->createEvent(type));
    EXPECT_EQ(log.lines, (QStringList{"r:result", "f:fault", "p:progress", "t:timeout", "c:cancel"}));
}

TEST_F(CommandTest, ReplacingTheCallbackMovesTheAnswerToTheNewOne)
{
    auto command = rt::make<AsyncCommand>();
    QStringList calls;
    // Makes a callback whose five handlers write their owner and kind, such as "old:result", so
    // the list shows which callback got which answer.
    const auto callback = [&calls](const QString& name) {
        const auto handler = [&calls, name](const QString& kind) {
            return commandtest::function([&calls, name, kind](const rt::EventPtr&) { calls.append(name + kind); });
        };
        return rt::make<lang::Callback>(handler(":result"), handler(":fault"), handler(":progress"),
                                        handler(":timeout"), handler(":cancel"));
    };
    // The first callback gets the cancel and the result. The second takes over with a replay of
    // the result alone, as a cancel is not replayed. Once the callback is null, the last result
    // reaches neither of them.
    command->setCallback(callback("old"));
    command->dispatchCancel();
    command->dispatchResult(1);
    command->setCallback(callback("new")); // called at once for the result it missed
    command->dispatchFault(2);
    command->dispatchTimeout();
    command->setCallback(nullptr);
    command->dispatchResult(3);
    EXPECT_EQ(calls, (QStringList{"old:cancel", "old:result", "new:result", "new:fault", "new:timeout"}));
}

TEST_F(CommandTest, ASecondExecuteReplaysTheEarlierResultUntilTheNewOne)
{
    auto command = rt::make<AsyncCommand>();
    command->execute();
    command->dispatchResult(1);
    // Executing again does not clear the earlier answer. A listener added now first gets the old 1
    // and then the new 2, so code that listens after execute has to expect an outdated result.
    command->execute();
    EventLog log;
    command->addResultListener(log.listener());
    EXPECT_EQ(log.lines.size(), 1);
    EXPECT_EQ(log.last()->result().toInt(), 1);
    command->dispatchResult(2);
    EXPECT_EQ(log.lines.size(), 2);
    EXPECT_EQ(log.last()->result().toInt(), 2);
}

TEST_F(CommandTest, LabelAndEventReadAsTheNameAndAreWritten)
{
    auto command = rt::make<Command>("open");
    // Neither label nor event was set, so both fall back to the name, and the XML writes the
    // values they fall back to. Type and icon have no such fallback and are left out.
    EXPECT_EQ(command->label(), "open");
    EXPECT_EQ(command->event(), "open");
    const rt::XmlPtr xml = command->getXML();
    EXPECT_EQ(xml->localName(), "object");
    EXPECT_EQ(xml->attribute("name"), "open");
    EXPECT_EQ(xml->attribute("label"), "open");
    EXPECT_EQ(xml->attribute("event"), "open");
    EXPECT_FALSE(xml->hasAttribute("type"));
    EXPECT_FALSE(xml->hasAttribute("icon"));

    command->setLabel("Open");
    EXPECT_EQ(command->label(), "Open");
    // Setting the label does not touch the event, which still follows the name.
    EXPECT_EQ(command->event(), "open");
}

TEST_F(CommandTest, IconAttributeReadsAsImageSourceTextOrNothing)
{
    auto command = rt::make<Command>();
    // An icon text that holds a JSON object becomes an image source; other text, such as
    // "home.png" below, stays text.
    command->setXML(rt::Xml::parse(R"(<object name="a" icon='{"text":"x","fontSize":12}'/>)"));
    const auto source = command->icon().as<util::ImageSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->text().toString(), "x");
    EXPECT_EQ(source->fontSize(), 12);
    // Written back as the image source's own JSON.
    EXPECT_EQ(command->getXML()->attribute("icon"), source->getJSON());

    command->setXML(rt::Xml::parse(R"(<object icon="home.png"/>)"));
    EXPECT_EQ(command->icon().toString(), "home.png");
    EXPECT_EQ(command->name(), "a"); // a missing attribute leaves its field

    // The icon is an exception among the attributes: an element without it clears the field,
    // whereas the missing name above left "a" in place.
    command->setXML(rt::Xml::parse(R"(<object/>)"));
    EXPECT_TRUE(command->icon().isNullish());
}

// A text that looks like a JSON object but is none is kept as the text, with
// one warning naming the attribute, and the rest of the element is still read.
TEST_F(CommandTest, AnIconThatIsNoJsonIsKeptAsTextWithOneWarning)
{
    // The texts all begin and end with braces but break at different points: no quoted key, a key
    // without a value, and a complete object followed by one brace too many.
    for (const char* icon : {"{not json}", "{\"text\":}", "{}}"}) {
        // A new capture for each text makes the count of one warning hold per text, not for the
        // whole loop.
        rt::LogCapture log(rt::LogLevel::Warn);
        auto command = rt::make<Command>();
        const auto xml = rt::Xml::createElement(QStringLiteral("object"));
        xml->setAttribute(QStringLiteral("icon"), QString::fromLatin1(icon));
        xml->setAttribute(QStringLiteral("data"), QStringLiteral("after"));
        ASSERT_NO_THROW(command->setXML(xml)) << icon;
        EXPECT_EQ(command->icon().toString(), QString::fromLatin1(icon));
        EXPECT_EQ(command->data().toString(), "after") << icon;
        ASSERT_EQ(log.records().size(), 1u) << icon;
        EXPECT_TRUE(log.messages().front().contains(u"'icon'")) << log.messages().front().toStdString();
    }
}

TEST_F(CommandTest, FieldsAnnounceChangesButTheCommandContextDoesNot)
{
    auto command = rt::make<AsyncCommand>();
    QStringList changed;
    command->addEventListener(
        rt::PropertyChangeEvent::PROPERTY_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
            changed.append(std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString());
        }));
    command->setName("n");
    command->setLabel("l");
    command->setType("t");
    command->setMode("m");
    command->setEvent("e");
    command->setIcon("i");
    command->setOwner(1);
    command->setResult(1);
    // Announced as "error", not "fault", so a listener that filters by property name has to look
    // for "error".
    command->setFault(1);
    command->setProgress(1);
    command->setTotal(1);
    command->setTimeout(1);
    command->setCallback(rt::make<lang::Callback>());
    // The one setter here that changes a value silently, so its name is missing from the expected
    // list.
    command->setCommandContext(1);
    // The name is already "n". Setting an equal value announces nothing, so "name" is listed only
    // once.
    command->setName("n");
    EXPECT_EQ(changed, (QStringList{"name", "label", "type", "mode", "event", "icon", "owner", "result", "error",
                                    "progress", "total", "timeout", "callback"}));
    // The value set as command context is read back through the async context: both names lead to
    // one value.
    EXPECT_EQ(command->getAsyncContext().toInt(), 1);
}

TEST_F(CommandTest, PropertiesAreABindableMadeOnFirstRead)
{
    auto command = rt::make<Command>();
    const rt::Value properties = command->properties();
    EXPECT_EQ(properties.objectPtr()->getClass().qualifiedName(), "os.kernel.lang::Bindable");
    // The second read must give the same object; a new one for each read would lose what a caller
    // had stored in it.
    EXPECT_EQ(command->properties().objectPtr(), properties.objectPtr());
}

} // namespace
