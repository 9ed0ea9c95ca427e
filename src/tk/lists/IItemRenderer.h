#pragma once

#include "tk/core/IDataRenderer.h"

namespace tk {

// A row of a list: it shows one item (`data`) and the state the list gives
// it: its index, its text (`label`, from the list's label field or
// function), whether it is selected, shows the caret or is being dragged.
// The data-renderer contract is a virtual base, so that a view that is
// also a row renderer is one data renderer.
class IItemRenderer : public virtual IDataRenderer {
    RT_INTERFACE
public:
    virtual int itemIndex() const = 0;
    virtual void setItemIndex(int index) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool showsCaret() const = 0;
    virtual void setShowsCaret(bool showsCaret) = 0;
    virtual bool dragging() const = 0;
    virtual void setDragging(bool dragging) = 0;
};

} // namespace tk
