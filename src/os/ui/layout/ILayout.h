#pragma once

#include "os/ui/layout/IConstraint.h"

namespace os::ui::layout {

// A layout that places elements by constraint records of its own kind (the
// grid-bag and constraint layouts).
class ILayout {
    RT_INTERFACE
public:
    virtual ~ILayout() = default;

    // A new constraint record of this layout.
    virtual IConstraintPtr createConstraint() = 0;
    // Records the constraint of an element; removeConstraint forgets it.
    virtual void setConstraint(const rt::Value& element, const IConstraintPtr& constraint) = 0;
    virtual void removeConstraint(const rt::Value& element) = 0;
    // Asks for a new layout pass.
    virtual void invalidateLayout() = 0;
};

} // namespace os::ui::layout
