#pragma once

#include "os/ui/category/ClassifiableCategorizable.h"
#include "os/ui/system/ITask.h"

namespace os::ui::system {

// A unit of scheduled work that the application server runs; every process
// carries one. Its jobs are its children, written in a `jobs` element, one
// `job` element each, and each is made belonging to this task before it
// reads its element.
//
// Element `task`: the entity's attributes and the jobs, then label, type and
// state, each written when non-empty and read when non-empty.
class Task : public category::ClassifiableCategorizable, public virtual ITask {
    RT_OBJECT
public:
    static inline const QString TASK = QStringLiteral("task");

    Task();
    ~Task() override;

    QString classType() const override { return TASK; }

    // The name while unset.
    QString label() const override { return m_label.isEmpty() ? name() : m_label; }
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString state() const override { return m_state; }
    void setState(const QString& state) override;
    rt::IListPtr jobs() const override { return children(); }
    void setJobs(const rt::IListPtr& jobs) override { setChildren(jobs); }
    // The first job; on a task without one a new job is made, appended and given.
    std::shared_ptr<IJob> job() const override;
    // Appended to an empty list, otherwise in place of the first item.
    void setJob(const std::shared_ptr<IJob>& job) override;

    // A Job belonging to this task.
    rt::Value createChild(const rt::Value& source = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_label;
    QString m_type;
    QString m_state = QStringLiteral("-1");
};

using TaskPtr = std::shared_ptr<Task>;

} // namespace os::ui::system
