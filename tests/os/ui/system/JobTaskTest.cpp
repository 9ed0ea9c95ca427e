// Tasks and their jobs: the job's record as written and read, its flags and
// calendar fields, its id and copy, and the task's first job.

#include "os/ui/system/Job.h"
#include "os/ui/system/Task.h"
#include "rt/xml/Xml.h"

#include <gtest/gtest.h>

namespace {

using os::ui::system::Job;
using os::ui::system::JobPtr;
using os::ui::system::Task;
using os::ui::system::TaskPtr;

// Checks how jobs and tasks are written to XML, read back, and tied to each other. readJob()
// parses markup into a new job, made afresh on each call, or into a job passed in, which shows
// what a second reading leaves alone. orderTask() supplies a task with a known id, and a job's id
// is built on that of its task. The round trips go through text, so writer and reader are tested
// together.
JobPtr readJob(const QString& markup, const JobPtr& into = rt::make<Job>())
{
    into->setXML(rt::Xml::parse(markup));
    return into;
}

// Names are kept in the order of the entries, and comparing string lists checks that order too.
// Moving an attribute in the writer therefore fails the test.
QStringList attributeNames(const rt::XmlPtr& xml)
{
    QStringList names;
    for (const auto& entry : xml->attributeEntries())
        names << entry.localName;
    return names;
}

// The three parts give the id "process:/orders/approve". The category brings its own closing
// slash, so nothing is put between it and the name.
TaskPtr orderTask()
{
    const auto task = rt::make<Task>();
    task->setClassification(QStringLiteral("process"));
    task->setCategory(QStringLiteral("/orders/"));
    task->setName(QStringLiteral("approve"));
    return task;
}

TEST(JobTest, NewJobWritesItsDefaults)
{
    const rt::XmlPtr xml = rt::make<Job>()->getXML();
    EXPECT_EQ(attributeNames(xml), (QStringList{"state", "mode", "stateful", "url", "startTime", "endTime", "trigger",
                                                "repeatCount", "repeatInterval", "delayRandom", "delayTime", "second",
                                                "minute", "hour", "date", "day", "month", "year"}))
        << "no name, label, type or task attribute";
    // The names checked above prove that these attributes are present, so an empty text here is a
    // value written as empty, not an attribute left out.
    const QList<std::pair<const char*, const char*>> expected{
        {"state", "-1"}, {"mode", "false"},   {"stateful", "true"}, {"trigger", "repeat"}, {"delayRandom", "true"},
        {"url", ""},     {"repeatCount", ""}, {"second", ""},       {"year", ""}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(xml->attribute(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
}

TEST(JobTest, ReadsFlagsStrictlyAndTextsAsGiven)
{
    struct Case {
        const char* markup;
        bool mode, stateful, delayRandom;
        const char* trigger;
    };
    // Only the exact text "true" sets a flag; "TRUE", "1" and "yes" read as false. An absent
    // attribute also overwrites the default: a new job is stateful with a "repeat" trigger, yet
    // reading a bare job element leaves it not stateful and with an empty trigger.
    const Case cases[] = {
        {"<job/>", false, false, false, ""},
        {"<job mode=\"true\" stateful=\"true\" delayRandom=\"true\" trigger=\"repeat\"/>", true, true, true, "repeat"},
        {"<job mode=\"TRUE\" stateful=\"1\" delayRandom=\"yes\"/>", false, false, false, ""},
        {"<job mode=\"false\" stateful=\"false\" trigger=\"cron\"/>", false, false, false, "cron"},
    };
    for (const Case& c : cases) {
        const JobPtr job = readJob(QString::fromUtf8(c.markup));
        EXPECT_EQ(job->mode(), c.mode) << c.markup;
        EXPECT_EQ(job->stateful(), c.stateful) << c.markup;
        EXPECT_EQ(job->delayRandom(), c.delayRandom) << c.markup;
        EXPECT_EQ(job->trigger(), QString::fromUtf8(c.trigger)) << c.markup;
    }
    // With no label in the markup, the label comes from the name. The state differs from the flags
    // in that an empty one does not overwrite what is there.
    const JobPtr named = readJob(QStringLiteral("<job name=\"nightly\" state=\"\" url=\"u\"/>"));
    EXPECT_EQ(named->state(), QStringLiteral("-1")) << "an empty state leaves the field as it was";
    EXPECT_EQ(named->label(), QStringLiteral("nightly"));
    EXPECT_EQ(named->url(), QStringLiteral("u"));
}

TEST(JobTest, CalendarFieldsAreReadOnlyForCron)
{
    // For cron, second and minute fall back to "0" whether empty or absent, while an absent date
    // stays empty.
    const JobPtr cron = readJob(QStringLiteral("<job trigger=\"cron\" second=\"\" hour=\"3\" month=\"5\"/>"));
    EXPECT_EQ(cron->second(), QStringLiteral("0")) << "empty";
    EXPECT_EQ(cron->minute(), QStringLiteral("0")) << "absent";
    EXPECT_EQ(cron->hour(), QStringLiteral("3"));
    EXPECT_EQ(cron->date(), QString());
    EXPECT_EQ(cron->month(), QStringLiteral("5"));

    // Read into the same job on purpose: the nines are ignored and 0, 3 and 5 survive, although
    // the trigger itself changes to "repeat".
    readJob(QStringLiteral("<job trigger=\"repeat\" second=\"9\" hour=\"9\" month=\"9\"/>"), cron);
    EXPECT_EQ(cron->second(), QStringLiteral("0")) << "a repeat trigger keeps the calendar fields";
    EXPECT_EQ(cron->hour(), QStringLiteral("3"));
    EXPECT_EQ(cron->month(), QStringLiteral("5"));
    EXPECT_EQ(cron->trigger(), QStringLiteral("repeat"));

    // Written and read back whole.
    cron->setTrigger(Job::CRON);
    // The trigger was put back to cron first because the reader skips the calendar fields for a
    // repeat trigger, and hour and year would not come back.
    cron->setYear(QStringLiteral("2027"));
    const JobPtr again = readJob(cron->getXML()->toXMLString());
    EXPECT_EQ(again->hour(), QStringLiteral("3"));
    EXPECT_EQ(again->year(), QStringLiteral("2027"));
}

TEST(JobTest, IdAndCloneFollowTheTask)
{
    const TaskPtr task = orderTask();
    const JobPtr job = rt::make<Job>();
    job->setName(QStringLiteral("nightly"));
    EXPECT_EQ(job->id(), QString()) << "a job of no task has no id";
    job->setTask(task);
    EXPECT_EQ(job->id(), QStringLiteral("process:/orders/approve:nightly"));
    // The job writes the id of its task, without its own name at the end.
    EXPECT_EQ(job->getXML()->attribute(QStringLiteral("task")), QStringLiteral("process:/orders/approve"));

    job->setTrigger(Job::CRON);
    job->setHour(QStringLiteral("2"));
    job->setMode(true);
    job->setMetadata(rt::Value(QStringLiteral("meta")));
    const JobPtr copy = job->clone();
    EXPECT_EQ(copy->task(), task) << "the task by reference";
    EXPECT_EQ(copy->id(), job->id());
    EXPECT_EQ(copy->hour(), QStringLiteral("2"));
    EXPECT_TRUE(copy->mode());
    EXPECT_FALSE(copy->metadata().toBoolean()) << "the metadata is not copied";
    // Renaming the original after the copy was made shows that the name is the copy's own, unlike
    // the task, which both share.
    job->setName(QStringLiteral("weekly"));
    EXPECT_EQ(copy->label(), QStringLiteral("nightly")) << "the label was taken as read";
}

TEST(TaskTest, JobIsMadeOnceAndBelongsToTheTask)
{
    const TaskPtr task = orderTask();
    EXPECT_EQ(task->state(), QStringLiteral("-1"));
    EXPECT_EQ(task->jobs()->length(), 0);
    // Asking for the job has a side effect: on an empty list it makes one, adds it and ties it to
    // the task. The length of 0 must therefore be checked before this call.
    const auto first = task->job();
    ASSERT_TRUE(first);
    EXPECT_EQ(task->jobs()->length(), 1);
    EXPECT_EQ(first->task(), task);
    EXPECT_EQ(task->job(), first) << "the first job is kept";

    const auto other = rt::make<Job>();
    task->setJob(other);
    EXPECT_EQ(task->jobs()->length(), 1) << "setting replaces the first item";
    EXPECT_EQ(task->job(), other);
}

TEST(TaskTest, WritesAndReadsItsJobs)
{
    const TaskPtr task = orderTask();
    // This call also creates the job, which is why the XML below holds exactly one. The cast is
    // needed to reach setName().
    std::dynamic_pointer_cast<Job>(task->job())->setName(QStringLiteral("nightly"));
    const rt::XmlPtr xml = task->getXML();
    EXPECT_EQ(xml->localName(), QStringLiteral("task"));
    // Only the name was set on the task, and it is what the label attribute carries.
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("approve"));
    EXPECT_EQ(xml->attribute(QStringLiteral("state")), QStringLiteral("-1"));
    const rt::XmlPtr jobs = xml->firstChild(QStringLiteral("jobs"));
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->child(QStringLiteral("job"))->items().size(), 1u);

    const auto read = rt::make<Task>();
    read->setXML(rt::Xml::parse(xml->toXMLString()));
    ASSERT_EQ(read->jobs()->length(), 1);
    const auto job = read->jobs()->getItemAt(0).as<Job>();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->task(), read) << "a job read inside a task belongs to it";
    // The id is put together from the task's three parts and the job's name, so this one
    // comparison shows that all four survived the round trip.
    EXPECT_EQ(job->id(), QStringLiteral("process:/orders/approve:nightly"));
}

} // namespace
