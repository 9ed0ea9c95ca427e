#pragma once

#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "rt/core/Class.h"

namespace os::ui::layout {

// The geometry of a laid-out element: what the graphic editor moves, resizes
// and turns (position, size, rotation and lock), percent, minimum and
// maximum sizes (numbers, NaN when unset), and the edge and baseline offsets
// (any value, null when unset). Changes are announced as "propertyChange".
class IConstrainable : public virtual graphic::editor::IRotatableHandleable {
    RT_INTERFACE
public:
    virtual double percentWidth() const = 0;
    virtual void setPercentWidth(double percentWidth) = 0;
    virtual double percentHeight() const = 0;
    virtual void setPercentHeight(double percentHeight) = 0;
    virtual double minWidth() const = 0;
    virtual void setMinWidth(double minWidth) = 0;
    virtual double minHeight() const = 0;
    virtual void setMinHeight(double minHeight) = 0;
    virtual double maxWidth() const = 0;
    virtual void setMaxWidth(double maxWidth) = 0;
    virtual double maxHeight() const = 0;
    virtual void setMaxHeight(double maxHeight) = 0;

    virtual rt::Value top() const = 0;
    virtual void setTop(const rt::Value& top) = 0;
    virtual rt::Value bottom() const = 0;
    virtual void setBottom(const rt::Value& bottom) = 0;
    virtual rt::Value left() const = 0;
    virtual void setLeft(const rt::Value& left) = 0;
    virtual rt::Value right() const = 0;
    virtual void setRight(const rt::Value& right) = 0;
    virtual rt::Value baseline() const = 0;
    virtual void setBaseline(const rt::Value& baseline) = 0;
};

} // namespace os::ui::layout
