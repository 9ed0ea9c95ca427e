#pragma once

#include "os/kernel/action/IAction.h"
#include "os/kernel/lang/IValueObject.h"
#include "rt/collections/IList.h"

namespace os::ui::olap::chart {

// What a chart shows and how: its kind, title, category fields (dimensions),
// plotted fields (measures) and the action that fetches its data.
class IChart : public virtual kernel::lang::IValueObject {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual kernel::action::IActionPtr action() const = 0;
    virtual void setAction(const kernel::action::IActionPtr& action) = 0;
    virtual rt::IListPtr actions() const = 0;
    virtual void setActions(const rt::IListPtr& actions) = 0;
    virtual rt::IListPtr dimensions() const = 0;
    virtual void setDimensions(const rt::IListPtr& dimensions) = 0;
    virtual rt::IListPtr measures() const = 0;
    virtual void setMeasures(const rt::IListPtr& measures) = 0;
};

using IChartPtr = std::shared_ptr<IChart>;

} // namespace os::ui::olap::chart
