#pragma once

#include "os/ui/category/ClassifiableCategorizableModel.h"
#include "os/ui/process/IProcess.h"

namespace os::ui::process {

// A business workflow defined on the application server, kept as an
// addressable model: variables and a sequence of activities, in the manner
// of a BPEL process, plus a scheduling task. The activity kinds come from a
// process adapter that the application context's "processAdapterFactory"
// makes for the process type.
//
// Element `process`: the model's attributes and elements, then label, type,
// description and state (each written and read when non-empty), and one
// `model` element holding the task's `task` element and a `bpel` element
// with the `variables` and the `sequence`.
//
// A type without an adapter still loads its attributes, task and variables;
// its activities are not read, and writing leaves the element's `sequence`
// as it was, so nothing the client could not read is erased.
//
// The adapter, variables, task and activities collection are made on first
// use and kept.
class Process : public category::ClassifiableCategorizableModel, public virtual IProcess {
    RT_OBJECT
public:
    static inline const QString PROCESS = QStringLiteral("process");
    static inline const QString PROCESS_ADAPTER_FACTORY = QStringLiteral("processAdapterFactory");
    static inline const QString HANDLER = QStringLiteral("handler");
    static inline const QString LISTENER = QStringLiteral("listener");

    Process();
    ~Process() override;

    QString classType() const override { return PROCESS; }

    // Made by createAdapter on first read; the process becomes its owner.
    rt::Value adapter() const override;
    void setAdapter(const rt::Value& adapter) override;
    IProcessAdapterPtr processAdapter() const override;
    void setProcessAdapter(const IProcessAdapterPtr& adapter) override;
    // The factory's adapter for the current type; null (with a warning) when
    // the type has none.
    virtual rt::Value createAdapter();

    // The name while unset.
    QString label() const override { return m_label.isEmpty() ? name() : m_label; }
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString description() const override { return m_description; }
    void setDescription(const QString& description) override;
    QString state() const override { return m_state; }
    void setState(const QString& state) override;

    // Made empty on first read; announced as "variablesChange".
    rt::IListPtr variables() const { return variableList(); }
    void setVariables(const rt::IListPtr& variables) { setVariableList(variables); }
    rt::IListPtr variableList() const override;
    void setVariableList(const rt::IListPtr& variables) override;
    bpel::ISequencePtr sequence() const override { return m_sequence; }
    void setSequence(const bpel::ISequencePtr& sequence) override;
    // The values of the variables "handler" and "listener", made when missing.
    rt::Value handler() const override;
    void setHandler(const rt::Value& handler) override;
    rt::Value listener() const override;
    void setListener(const rt::Value& listener) override;
    // A new Task of classification "process" with the process's domain,
    // category and name at that moment, made on first read.
    system::ITaskPtr task() const override;
    void setTask(const system::ITaskPtr& task) override;
    // A collection over the sequence's children, named by "id", made on first
    // read and kept. Without a sequence an empty collection that is not kept.
    std::shared_ptr<kernel::lang::Collection> activities() const override;
    void setActivities(const std::shared_ptr<kernel::lang::Collection>& activities) override;

    kernel::lang::IVariablePtr getVariable(const QString& name, bool create = false) override;
    rt::Value getVariableValue(const QString& name) const override;
    void setVariableValue(const QString& name, const rt::Value& value) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    rt::Value createDefaultMetamodel() const override;

private:
    IActivityFactoryPtr activityFactory() const;

    mutable rt::Value m_adapter = rt::Value::null();
    mutable bool m_adapterMade = false;
    QString m_label;
    QString m_type;
    QString m_description;
    QString m_state;
    mutable rt::IListPtr m_variables;
    bpel::ISequencePtr m_sequence;
    mutable system::ITaskPtr m_task;
    mutable std::shared_ptr<kernel::lang::Collection> m_activities;
};

using ProcessPtr = std::shared_ptr<Process>;

} // namespace os::ui::process
