#pragma once

#include "os/kernel/lang/ValueObject.h"
#include "os/ui/process/IActivity.h"

namespace os::ui::process {

// One step of a process. Its element is named by its class type
// ("activity" here): the value object's elements, then id, name, label and
// type, each written when non-empty and read when non-empty. id and label
// read as the name while unset.
//
// The activity sees its process weakly: the process holds its activities.
class Activity : public kernel::lang::ValueObject, public virtual IActivity {
    RT_OBJECT
public:
    static inline const QString ACTIVITY = QStringLiteral("activity");

    Activity();
    ~Activity() override;

    QString classType() const override { return ACTIVITY; }

    std::shared_ptr<IProcess> process() const override { return m_process.lock(); }
    void setProcess(const std::shared_ptr<IProcess>& process) override;
    QString id() const override { return m_id.isEmpty() ? m_name : m_id; }
    void setId(const QString& id) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    QString label() const override { return m_label.isEmpty() ? m_name : m_label; }
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    std::weak_ptr<IProcess> m_process;
    QString m_id;
    QString m_name;
    QString m_label;
    QString m_type;
};

using ActivityPtr = std::shared_ptr<Activity>;

} // namespace os::ui::process
