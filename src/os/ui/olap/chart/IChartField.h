/*
 * Adds visibility, colour and title to the name, label and type that the chart views read from a
 * field.
 */
#pragma once

#include "os/kernel/lang/IAttribute.h"

namespace os::ui::olap::chart {

// One dimension or measure of a chart description.
class IChartField : public virtual kernel::lang::IAttribute {
    RT_INTERFACE
public:
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // A loose value rather than a number, because a field may have no colour.
    virtual rt::Value color() const = 0;
    virtual void setColor(const rt::Value& color) = 0;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
};

using IChartFieldPtr = std::shared_ptr<IChartField>;

} // namespace os::ui::olap::chart
