#pragma once

#include "os/ui/graphic/Dimension.h"
#include "os/ui/layout/IConstraint.h"

#include <optional>

namespace tk {
class Group;
}

namespace os::ui::layout {

// A layout that keeps a constraint record of its own kind per element of
// its container (the grid-bag layout). Elements are named by their value;
// the records are looked up by the element's identity.
class ILayout {
    RT_INTERFACE
public:
    virtual ~ILayout() = default;

    // The container laid out.
    virtual tk::Group* target() const = 0;
    virtual void setTarget(tk::Group* target) = 0;
    virtual bool hasConstraint(const rt::Value& element) const = 0;
    // The first record of the layout's own list with that id (not the
    // records attached to elements).
    virtual IConstraintPtr getConstraintById(const QString& id) const = 0;
    // A new record of this layout's kind from optional arguments, or null.
    virtual IConstraintPtr createConstraint(const rt::ValueList& args = {}) = 0;
    virtual IConstraintPtr getConstraint(const rt::Value& element) const = 0;
    virtual void setConstraint(const rt::Value& element, const IConstraintPtr& constraint) = 0;
    virtual void removeConstraint(const rt::Value& element) = 0;
    virtual void measure() = 0;
    virtual void updateDisplayList(double width, double height) = 0;
    // A record changed.
    virtual void invalidateLayout() = 0;
    virtual std::optional<graphic::Dimension> preferredLayoutSize() = 0;
    virtual std::optional<graphic::Dimension> minimumLayoutSize() = 0;
    virtual std::optional<graphic::Dimension> maximumLayoutSize() = 0;
    virtual double getLayoutAlignmentX() const = 0;
    virtual double getLayoutAlignmentY() const = 0;
};

} // namespace os::ui::layout
