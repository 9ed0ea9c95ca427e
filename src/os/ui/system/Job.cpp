/*
 * Holds one schedule as texts and flags, reports changes to them and carries them to and from XML.
 * The plain setters hand the field, the new value and the property name to
 * Changes::propertyChange; setTask compares and notifies by itself because its field is a weak
 * pointer. unmarshal goes through the same setters, whereas clone fills the fields of the copy
 * directly. The trigger text decides whether unmarshal goes on to setCornData, so it has to be set
 * before that test.
 */
#include "os/ui/system/Job.h"

#include "os/ui/system/ITask.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::system {

using util::Changes;

RT_DEFINE_CLASS(Job, "os.ui.system::Job", b)
{
    // The id gets a getter alone because it is derived from the task and the name and has no field
    // to set.
    b.base<kernel::lang::ValueObject>()
        .implements<IJob>()
        .property("task", &Job::task, &Job::setTask)
        .property("name", &Job::name, &Job::setName)
        .property("label", &Job::label, &Job::setLabel)
        .property("type", &Job::type, &Job::setType)
        .property("state", &Job::state, &Job::setState)
        .property("mode", &Job::mode, &Job::setMode)
        .property("stateful", &Job::stateful, &Job::setStateful)
        .property("url", &Job::url, &Job::setUrl)
        .property("startTime", &Job::startTime, &Job::setStartTime)
        .property("endTime", &Job::endTime, &Job::setEndTime)
        .property("trigger", &Job::trigger, &Job::setTrigger)
        .property("repeatCount", &Job::repeatCount, &Job::setRepeatCount)
        .property("repeatInterval", &Job::repeatInterval, &Job::setRepeatInterval)
        .property("delayRandom", &Job::delayRandom, &Job::setDelayRandom)
        .property("delayTime", &Job::delayTime, &Job::setDelayTime)
        .property("second", &Job::second, &Job::setSecond)
        .property("minute", &Job::minute, &Job::setMinute)
        .property("hour", &Job::hour, &Job::setHour)
        .property("date", &Job::date, &Job::setDate)
        .property("month", &Job::month, &Job::setMonth)
        .property("day", &Job::day, &Job::setDay)
        .property("year", &Job::year, &Job::setYear)
        .property("id", &Job::id)
        .method("setCornData", &Job::setCornData);
}

namespace {
const QString TRUE_TEXT = QStringLiteral("true");
const QString FALSE_TEXT = QStringLiteral("false");

// The calendar fields in writing order.
struct CalendarField {
    const char* name;
    QString Job::*field;
};

// Leaves an empty value out of the element. Paired with readWhenSet in unmarshal, an omitted
// attribute keeps what the reading job already holds, such as the initial state "-1".
void writeWhenSet(const rt::XmlPtr& xml, const QString& name, const QString& value)
{
    if (!value.isEmpty())
        xml->setAttribute(name, value);
}

// Writes false explicitly instead of omitting it, so the element shows the flag's value whichever
// it is.
void writeFlag(const rt::XmlPtr& xml, const QString& name, bool flag)
{
    xml->setAttribute(name, flag ? TRUE_TEXT : FALSE_TEXT);
}

// Writers only ever write "true" or "false": anything else, an absent
// attribute included, reads as false.
bool readFlag(const rt::XmlPtr& xml, const QString& name)
{
    return xml->attribute(name) == TRUE_TEXT;
}
} // namespace

// The field is passed along with the value because Changes::propertyChange does the whole update;
// the generated setter has no assignment of its own. The macro is undefined after the list to keep
// it local to these setters.
#define VESK_JOB_SETTER(Type, setter, field, property)                                                                 \
    void Job::setter(Type value)                                                                                       \
    {                                                                                                                  \
        Changes::propertyChange(*this, field, value, QStringLiteral(property));                                        \
    }

// The last argument of each line is the same text under which the property is registered above;
// keep the two equal when renaming or adding one, so that a change is reported under the
// registered name.
VESK_JOB_SETTER(const QString&, setName, m_name, "name")
VESK_JOB_SETTER(const QString&, setLabel, m_label, "label")
VESK_JOB_SETTER(const QString&, setType, m_type, "type")
VESK_JOB_SETTER(const QString&, setState, m_state, "state")
VESK_JOB_SETTER(bool, setMode, m_mode, "mode")
VESK_JOB_SETTER(bool, setStateful, m_stateful, "stateful")
VESK_JOB_SETTER(const QString&, setUrl, m_url, "url")
VESK_JOB_SETTER(const QString&, setStartTime, m_startTime, "startTime")
VESK_JOB_SETTER(const QString&, setEndTime, m_endTime, "endTime")
VESK_JOB_SETTER(const QString&, setTrigger, m_trigger, "trigger")
VESK_JOB_SETTER(const QString&, setRepeatCount, m_repeatCount, "repeatCount")
VESK_JOB_SETTER(const QString&, setRepeatInterval, m_repeatInterval, "repeatInterval")
VESK_JOB_SETTER(bool, setDelayRandom, m_delayRandom, "delayRandom")
VESK_JOB_SETTER(const QString&, setDelayTime, m_delayTime, "delayTime")
VESK_JOB_SETTER(const QString&, setSecond, m_second, "second")
VESK_JOB_SETTER(const QString&, setMinute, m_minute, "minute")
VESK_JOB_SETTER(const QString&, setHour, m_hour, "hour")
VESK_JOB_SETTER(const QString&, setDate, m_date, "date")
VESK_JOB_SETTER(const QString&, setMonth, m_month, "month")
VESK_JOB_SETTER(const QString&, setDay, m_day, "day")
VESK_JOB_SETTER(const QString&, setYear, m_year, "year")

#undef VESK_JOB_SETTER

Job::Job() = default;

Job::~Job() = default;

// Built anew on each call, so it follows a change of the name or the task: a task id "t1" and the
// name "nightly" give "t1:nightly". The task is locked once into a local pointer, which keeps it
// alive while its id is read.
QString Job::id() const
{
    const ITaskPtr owner = task();
    return owner ? owner->id() + QLatin1Char(':') + m_name : QString();
}

void Job::setTask(const ITaskPtr& task)
{
    // An expired task locks to null, so setting null after the task is gone counts as no change
    // and notifies nobody.
    if (m_task.lock() == task)
        return;
    // Taken before the assignment, since afterwards the former task can no longer be reached
    // through the field.
    const rt::Value old = rt::toValue(m_task.lock());
    m_task = task;
    notifyChange(QStringLiteral("propertyChange"), old, rt::toValue(task));
}

// Called by unmarshal for a cron trigger and also registered as a method. It replaces all seven
// calendar fields and leaves the trigger itself alone; a null element changes nothing.
void Job::setCornData(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    // Only the time of day gets a default: second="", minute="30" and no hour attribute give "0",
    // "30" and "0".
    const auto timeOfDay = [&xml](const QString& name) {
        const QString text = xml->attribute(name);
        return text.isEmpty() ? QStringLiteral("0") : text;
    };
    setSecond(timeOfDay(QStringLiteral("second")));
    setMinute(timeOfDay(QStringLiteral("minute")));
    setHour(timeOfDay(QStringLiteral("hour")));
    // Set without a test for empty text, so an absent attribute clears a value left from an
    // earlier read.
    setDate(xml->attribute(QStringLiteral("date")));
    setMonth(xml->attribute(QStringLiteral("month")));
    setDay(xml->attribute(QStringLiteral("day")));
    setYear(xml->attribute(QStringLiteral("year")));
}

// The fields are assigned without the setters, so copying raises no change notification. The copy
// points to the same task but is not added to that task's list of jobs; the caller does that if it
// is wanted.
JobPtr Job::clone() const
{
    const auto copy = rt::make<Job>();
    copy->m_task = m_task;
    copy->m_name = m_name;
    // This fixes the fallback in place: a job named "nightly" with no label gives a copy whose
    // label is "nightly", and renaming the copy later does not change that label.
    copy->m_label = label();
    copy->m_type = m_type;
    copy->m_state = m_state;
    copy->m_mode = m_mode;
    copy->m_stateful = m_stateful;
    copy->m_url = m_url;
    copy->m_startTime = m_startTime;
    copy->m_endTime = m_endTime;
    copy->m_trigger = m_trigger;
    copy->m_repeatCount = m_repeatCount;
    copy->m_repeatInterval = m_repeatInterval;
    copy->m_delayRandom = m_delayRandom;
    copy->m_delayTime = m_delayTime;
    copy->m_second = m_second;
    copy->m_minute = m_minute;
    copy->m_hour = m_hour;
    copy->m_date = m_date;
    copy->m_month = m_month;
    copy->m_day = m_day;
    copy->m_year = m_year;
    return copy;
}

// The base is called even for a null element; the test below protects the attribute writes made
// here.
void Job::marshal(const rt::XmlPtr& xml)
{
    ValueObject::marshal(xml);
    if (!xml)
        return;
    // The weak pointer is locked for the test and the read together, so the task cannot vanish
    // between them. A job whose task is gone writes no task attribute.
    if (const ITaskPtr owner = task())
        xml->setAttribute(QStringLiteral("task"), owner->id());
    writeWhenSet(xml, QStringLiteral("name"), m_name);
    // Takes the getter, not the field, so a job without a label of its own writes its name here.
    writeWhenSet(xml, QStringLiteral("label"), label());
    writeWhenSet(xml, QStringLiteral("type"), m_type);
    writeWhenSet(xml, QStringLiteral("state"), m_state);
    writeFlag(xml, QStringLiteral("mode"), m_mode);
    writeFlag(xml, QStringLiteral("stateful"), m_stateful);
    // From here on the texts are written even when empty, because unmarshal assigns them without a
    // test and an empty text clears the old value.
    xml->setAttribute(QStringLiteral("url"), m_url);
    xml->setAttribute(QStringLiteral("startTime"), m_startTime);
    xml->setAttribute(QStringLiteral("endTime"), m_endTime);
    xml->setAttribute(QStringLiteral("trigger"), m_trigger);
    xml->setAttribute(QStringLiteral("repeatCount"), m_repeatCount);
    xml->setAttribute(QStringLiteral("repeatInterval"), m_repeatInterval);
    writeFlag(xml, QStringLiteral("delayRandom"), m_delayRandom);
    xml->setAttribute(QStringLiteral("delayTime"), m_delayTime);
    xml->setAttribute(QStringLiteral("second"), m_second);
    xml->setAttribute(QStringLiteral("minute"), m_minute);
    xml->setAttribute(QStringLiteral("hour"), m_hour);
    xml->setAttribute(QStringLiteral("date"), m_date);
    xml->setAttribute(QStringLiteral("day"), m_day);
    xml->setAttribute(QStringLiteral("month"), m_month);
    xml->setAttribute(QStringLiteral("year"), m_year);
}

// Reads into an existing job, so the outcome for an absent attribute differs by group: name,
// label, type and state keep their value, while flags turn false and the other texts become empty.
void Job::unmarshal(const rt::XmlPtr& xml)
{
    ValueObject::unmarshal(xml);
    if (!xml)
        return;
    // Takes the setter as a member pointer so that a value read from XML is reported like one set
    // by a caller.
    const auto readWhenSet = [&xml, this](const QString& name, void (Job::*setter)(const QString&)) {
        if (const QString text = xml->attribute(name); !text.isEmpty())
            (this->*setter)(text);
    };
    readWhenSet(QStringLiteral("name"), &Job::setName);
    readWhenSet(QStringLiteral("label"), &Job::setLabel);
    readWhenSet(QStringLiteral("type"), &Job::setType);
    readWhenSet(QStringLiteral("state"), &Job::setState);
    // The initial values do not survive an absent attribute: stateful and delayRandom start as
    // true, yet read as false when the element lacks them.
    setMode(readFlag(xml, QStringLiteral("mode")));
    setStateful(readFlag(xml, QStringLiteral("stateful")));
    setUrl(xml->attribute(QStringLiteral("url")));
    setStartTime(xml->attribute(QStringLiteral("startTime")));
    setEndTime(xml->attribute(QStringLiteral("endTime")));
    // An absent trigger replaces the initial "repeat" with an empty text, which does not count as
    // cron below.
    setTrigger(xml->attribute(QStringLiteral("trigger")));
    setRepeatCount(xml->attribute(QStringLiteral("repeatCount")));
    setRepeatInterval(xml->attribute(QStringLiteral("repeatInterval")));
    setDelayRandom(readFlag(xml, QStringLiteral("delayRandom")));
    setDelayTime(xml->attribute(QStringLiteral("delayTime")));
    // Tests the trigger just read, so this must stay after setTrigger. For any other trigger the
    // calendar fields keep what they held before the read.
    if (m_trigger == CRON)
        setCornData(xml);
}

} // namespace os::ui::system
