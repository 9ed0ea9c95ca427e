// Processes: the adapter chosen by the type, variables, task, the sequence
// of activities and the process document written and read back.

#include "os/ui/process/Process.h"

#include "os/kernel/lang/Collection.h"
#include "os/kernel/lang/Variable.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/process/ProcessTestSupport.h"
#include "os/ui/process/bpel/Sequence.h"
#include "os/ui/system/Task.h"
#include "rt/log/LogCapture.h"

namespace {

using os::ui::process::Process;
using os::ui::process::ProcessPtr;
using os::ui::process::bpel::Sequence;
using processtest::ProcessTest;
using processtest::RecordingActivityFactory;
using processtest::RecordingAdapter;

// Each part has a countable content: one job, two variables and three sequence children. The
// recording factory refuses "skip", so reading with the adapter gives two activities out of three
// elements.
const QString DOCUMENT = QStringLiteral(
    "<process classification=\"process\" domain=\"vesk\" category=\"/orders/\" name=\"approve\" type=\"recorded\" "
    "description=\"d\"><model><task name=\"approve\" state=\"1\"><jobs><job name=\"nightly\"/></jobs></task>"
    "<bpel><variables><variable name=\"handler\"/><variable name=\"limit\"/></variables>"
    "<sequence name=\"main\"><invoke name=\"check\"/><skip/><reply name=\"answer\"/></sequence></bpel></model>"
    "</process>");

// A new process takes its type, and with it its adapter, from the document alone.
ProcessPtr read(const QString& markup)
{
    const auto process = rt::make<Process>();
    process->setXML(rt::Xml::parse(markup));
    return process;
}

// Returns -1 when the path itself is missing and 0 when the parent exists without such a child, so
// a test can tell a missing bpel element from one that merely has no sequence.
int count(const rt::XmlPtr& xml, std::initializer_list<QString> path, const QString& name)
{
    const rt::XmlPtr parent = xml->firstChild(path);
    return parent ? int(parent->child(name)->items().size()) : -1;
}

TEST_F(ProcessTest, ReadsTheDocumentThroughTheTypesAdapter)
{
    const ProcessPtr process = read(DOCUMENT);
    // Built from the domain "vesk", the category "/orders/" and the name "approve"; the category
    // brings its own slashes.
    EXPECT_EQ(process->uri(), QStringLiteral("process:vesk/orders/approve"));
    EXPECT_EQ(process->label(), QStringLiteral("approve"));
    EXPECT_EQ(process->description(), QStringLiteral("d"));
    const auto adapter = std::dynamic_pointer_cast<RecordingAdapter>(process->processAdapter());
    ASSERT_TRUE(adapter);
    EXPECT_EQ(adapter->owner().as<Process>(), process);
    // The list is static and emptied in SetUp, so a single "get" means that one reading asks the
    // adapter once.
    EXPECT_EQ(RecordingAdapter::calls, QStringList{"get"}) << "after the variables were read";
    EXPECT_EQ(process->variableList()->length(), 2);
    ASSERT_TRUE(process->task());
    EXPECT_EQ(process->task()->state(), QStringLiteral("1"));
    EXPECT_EQ(process->task()->jobs()->length(), 1);

    ASSERT_TRUE(process->sequence());
    EXPECT_EQ(process->sequence()->name(), QStringLiteral("main"));
    EXPECT_EQ(process->sequence()->process(), process);
    const auto factory = std::dynamic_pointer_cast<RecordingActivityFactory>(adapter->activityFactory());
    // The factory records the name before it refuses an element, so "skip" is listed here though
    // it yields no activity. The order is that of the document.
    EXPECT_EQ(factory->seen, (QStringList{"invoke", "skip", "reply"})) << "every child element, whatever its name";
    const auto activities = process->activities();
    ASSERT_EQ(activities->length(), 2) << "the element the factory refused is skipped";
    EXPECT_EQ(activities->getItemAt(0).as<os::ui::process::IActivity>()->id(), QStringLiteral("check"));
    EXPECT_EQ(activities->getItemAt(1).as<os::ui::process::IActivity>()->type(), QStringLiteral("reply"));
    // A second call gives the same collection, not a fresh one filled with the same activities.
    EXPECT_EQ(process->activities(), activities) << "kept";

    const auto metamodel = process->metamodel().as<os::ui::mvc::model::Metamodel>();
    ASSERT_TRUE(metamodel);
    EXPECT_EQ(metamodel->label(), QStringLiteral("流程"));
    EXPECT_EQ(metamodel->percentHeight(), 100);
}

TEST_F(ProcessTest, WritingTwiceLeavesOneOfEachPart)
{
    const ProcessPtr process = read(DOCUMENT);
    // The result is dropped on purpose: the first writing fills the document, and the second must
    // replace those parts and not add to them.
    process->getXML();
    const rt::XmlPtr xml = process->getXML();
    EXPECT_EQ(RecordingAdapter::calls, (QStringList{"get", "set", "set"})) << "before each writing of the variables";
    EXPECT_EQ(count(xml, {"model"}, "task"), 1);
    EXPECT_EQ(count(xml, {"model", "bpel"}, "variables"), 1);
    EXPECT_EQ(count(xml, {"model", "bpel"}, "sequence"), 1);
    // Two variables were read; four here would mean that the second writing appended its own.
    EXPECT_EQ(count(xml, {"model", "bpel", "variables"}, "variable"), 2);
    const rt::XmlPtr sequence =
        xml->firstChild({QStringLiteral("model"), QStringLiteral("bpel"), QStringLiteral("sequence")});
    ASSERT_TRUE(sequence);
    QStringList names;
    // The written children come from the activities, so "skip", which made none, is gone after
    // writing. Without an adapter it would stay, as the last test shows.
    for (const rt::XmlPtr& child : sequence->childNodes())
        names << child->localName();
    EXPECT_EQ(names, (QStringList{"invoke", "reply"})) << "the children, each in the element it was read from";

    // What was written is read by a new process from its text, so the counts also hold after a
    // full round trip.
    const ProcessPtr again = read(xml->toXMLString());
    EXPECT_EQ(again->activities()->length(), 2);
    EXPECT_EQ(again->task()->jobs()->length(), 1);
}

TEST_F(ProcessTest, VariablesHandlerAndTask)
{
    const auto process = rt::make<Process>();
    process->setType(QStringLiteral("recorded"));
    process->setCategory(QStringLiteral("/orders/"));
    process->setName(QStringLiteral("approve"));
    // The order of these checks matters, because reading the handler adds a variable. The list
    // goes from 0 to 1 here, stays at 1 when "listener" is looked up, and reaches 2 once "limit"
    // is set.
    EXPECT_TRUE(process->handler().isNullish());
    ASSERT_EQ(process->variableList()->length(), 1) << "reading handler made the variable";
    EXPECT_TRUE(process->getVariableValue(QStringLiteral("listener")).isNullish());
    EXPECT_EQ(process->variableList()->length(), 1) << "getVariableValue makes nothing";
    process->setVariableValue(QStringLiteral("limit"), rt::Value(5));
    EXPECT_EQ(process->getVariable(QStringLiteral("limit"))->value().toNumber(), 5);
    // The task takes the process's address as its id. No domain was set, so nothing stands between
    // the colon and the category.
    EXPECT_EQ(process->task()->id(), QStringLiteral("process:/orders/approve"));
    EXPECT_TRUE(process->activities()->length() == 0 && !process->sequence()) << "no sequence, an empty collection";

    const rt::XmlPtr xml = process->getXML();
    EXPECT_EQ(count(xml, {"model", "bpel", "variables"}, "variable"), 2) << "handler is among the written variables";
    // The result is 0 and not -1, since the variables have already brought the bpel element into
    // being.
    EXPECT_EQ(count(xml, {"model", "bpel"}, "sequence"), 0);

    // An empty variables element empties the list; a sequence without children has none.
    process->setXML(rt::Xml::parse(QStringLiteral(
        "<process type=\"recorded\"><model><bpel><variables/><sequence name=\"s\"/></bpel></model></process>")));
    // The same process is read again, so the two variables from before must have been dropped and
    // not kept beside the new content.
    EXPECT_EQ(process->variableList()->length(), 0);
    // The sequence itself exists even without children, unlike the case above where the document
    // had no sequence element.
    ASSERT_TRUE(process->sequence());
    EXPECT_EQ(process->sequence()->children()->length(), 0);
}

TEST_F(ProcessTest, ATypeWithoutAdapterLoadsAndKeepsItsSequence)
{
    // The capture starts before the reading, because the warning is given while the type is being
    // looked up.
    rt::LogCapture log;
    // Works on a copy, as replace changes the string in place. The word "recorded" occurs once in
    // the document, as the type, so nothing else changes.
    const ProcessPtr process = read(QString(DOCUMENT).replace(QStringLiteral("recorded"), QStringLiteral("other")));
    EXPECT_FALSE(process->processAdapter());
    EXPECT_TRUE(log.contains(QStringLiteral("other"))) << "a warning names the type";
    // The variables and the task are read by the process itself and do not depend on an adapter;
    // only the activities need its factory.
    EXPECT_EQ(process->variableList()->length(), 2);
    EXPECT_EQ(process->task()->jobs()->length(), 1);
    EXPECT_FALSE(process->sequence()) << "no activities are read";
    const rt::XmlPtr xml = process->getXML();
    const rt::XmlPtr sequence =
        xml->firstChild({QStringLiteral("model"), QStringLiteral("bpel"), QStringLiteral("sequence")});
    ASSERT_TRUE(sequence);
    // All three children are still there, "skip" among them, since no activities were made to
    // write in their place.
    EXPECT_EQ(sequence->elements()->items().size(), 3u) << "written back as it was read";
}

} // namespace
