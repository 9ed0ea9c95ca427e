#pragma once

#include "os/ui/layout/IConstrainable.h"
#include "rt/core/Value.h"

namespace os::ui::mvc::view {

// Something drawn with a colour of its own: `color` and `backgroundColor` are
// a colour value or its text (null when unset), announced as
// "propertyChange" like the geometry it extends.
class IDisplayable : public layout::IConstrainable {
    RT_INTERFACE
public:
    virtual rt::Value color() const = 0;
    virtual void setColor(const rt::Value& color) = 0;
    virtual rt::Value backgroundColor() const = 0;
    virtual void setBackgroundColor(const rt::Value& backgroundColor) = 0;
};

} // namespace os::ui::mvc::view
