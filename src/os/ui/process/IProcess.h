/*
 * Declares a workflow as its callers see it: descriptive texts, a variable list, a sequence with
 * the activities collection drawn from it, a task, and the adapter for its type. Handler, listener
 * and adapter state share the variable list with ordinary named values, so a change to that list
 * can reach them all.
 */
#pragma once

#include "os/kernel/core/IAdapterAware.h"
#include "os/kernel/lang/IVariable.h"
#include "os/ui/category/IClassifiableCategorizableModel.h"
#include "os/ui/process/IProcessAdapter.h"
#include "os/ui/process/bpel/ISequence.h"
#include "os/ui/system/ITask.h"

namespace os::kernel::lang {
// A declaration is enough here, as the collection is only passed by shared pointer.
class Collection;
}

namespace os::ui::process {

// A business workflow defined on the application server: named variables,
// a sequence of activities and a scheduling task.
class IProcess : public virtual category::IClassifiableCategorizableModel, public virtual kernel::core::IAdapterAware {
    RT_INTERFACE
public:
    static inline const QString VARIABLES_CHANGE = QStringLiteral("variablesChange");

    virtual IProcessAdapterPtr processAdapter() const = 0;
    virtual void setProcessAdapter(const IProcessAdapterPtr& adapter) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual QString description() const = 0;
    virtual void setDescription(const QString& description) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    virtual rt::IListPtr variableList() const = 0;
    virtual void setVariableList(const rt::IListPtr& variables) = 0;
    virtual bpel::ISequencePtr sequence() const = 0;
    virtual void setSequence(const bpel::ISequencePtr& sequence) = 0;
    // Process keeps this in a variable, so replacing the variable list replaces it too.
    virtual rt::Value handler() const = 0;
    virtual void setHandler(const rt::Value& handler) = 0;
    virtual rt::Value listener() const = 0;
    virtual void setListener(const rt::Value& listener) = 0;
    virtual system::ITaskPtr task() const = 0;
    virtual void setTask(const system::ITaskPtr& task) = 0;
    virtual std::shared_ptr<kernel::lang::Collection> activities() const = 0;
    virtual void setActivities(const std::shared_ptr<kernel::lang::Collection>& activities) = 0;

    // Gives null for an unknown name unless `create` is true; then a new variable is added to the
    // list and returned.
    virtual kernel::lang::IVariablePtr getVariable(const QString& name, bool create = false) = 0;
    // Process gives null both for a missing variable and for one whose value is null.
    virtual rt::Value getVariableValue(const QString& name) const = 0;
    virtual void setVariableValue(const QString& name, const rt::Value& value) = 0;
};

using IProcessPtr = std::shared_ptr<IProcess>;

} // namespace os::ui::process
