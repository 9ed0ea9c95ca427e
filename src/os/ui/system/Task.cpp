/*
 * Implements a task as a classified entity whose children are its jobs, so the list behind jobs()
 * is the base class's child list. createChild makes a job that already knows its task, and job()
 * uses it to supply a first job on demand. XML goes through the base first, then the task's own
 * three attributes are written or read.
 */
#include "os/ui/system/Task.h"

#include "os/kernel/util/XmlUtils.h"
#include "os/ui/system/Job.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::system {

using util::Changes;

RT_DEFINE_CLASS(Task, "os.ui.system::Task", b)
{
    b.base<category::ClassifiableCategorizable>()
        .implements<ITask>()
        .property("label", &Task::label, &Task::setLabel)
        .property("type", &Task::type, &Task::setType)
        .property("state", &Task::state, &Task::setState)
        .property("jobs", &Task::jobs, &Task::setJobs)
        .property("job", &Task::job, &Task::setJob);
}

namespace {
const QString LABEL = QStringLiteral("label");
const QString TYPE = QStringLiteral("type");
const QString STATE = QStringLiteral("state");
} // namespace

Task::Task()
{
    // The child name is the same constant that Job::classType returns, so the two cannot drift
    // apart.
    setChildrenClassification(QStringLiteral("jobs"));
    setChildClassification(Job::JOB);
}

Task::~Task() = default;

void Task::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, LABEL);
}

void Task::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, TYPE);
}

void Task::setState(const QString& state)
{
    Changes::propertyChange(*this, m_state, state, STATE);
}

// Although const, this getter can change the task: on an empty list it appends a job, which is
// then part of the task's jobs.
IJobPtr Task::job() const
{
    const rt::IListPtr list = jobs();
    if (list->length() > 0)
        if (const auto first = list->getItemAt(0).as<IJob>())
            return first;
    // The cast is needed because createChild is not const. The new job has its task set before it
    // enters the list.
    const auto made = const_cast<Task*>(this)->createChild().as<IJob>();
    list->addItem(rt::toValue(made));
    return made;
}

// Replaces only the item at index 0; jobs after it stay where they are.
void Task::setJob(const IJobPtr& job)
{
    const rt::IListPtr list = jobs();
    if (list->length() == 0)
        list->addItem(rt::toValue(job));
    else
        list->setItemAt(rt::toValue(job), 0);
}

rt::Value Task::createChild(const rt::Value&)
{
    const auto made = rt::make<Job>();
    // Creates no ownership cycle, because the job keeps this pointer weakly.
    made->setTask(self<Task>());
    return rt::toValue(made);
}

void Task::marshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizable::marshal(xml);
    if (!xml)
        return;
    // The label comes from the getter, so a task named "backup" without a label writes "backup" as
    // its label.
    kernel::util::XmlUtils::setAttributes(xml, {{LABEL, label()}, {TYPE, m_type}, {STATE, m_state}});
}

void Task::unmarshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizable::unmarshal(xml);
    if (!xml)
        return;
    kernel::util::XmlUtils::readAttributes(
        xml, *this, {{LABEL, &Task::setLabel}, {TYPE, &Task::setType}, {STATE, &Task::setState}});
}

} // namespace os::ui::system
