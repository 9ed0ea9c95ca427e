#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace os::ui::mvc::view {

// What a navigator reads to label the entry of a view it opens without a
// label or icon of its own. The unique identifier is the display object's.
class INavigatable {
    RT_INTERFACE
public:
    virtual ~INavigatable() = default;

    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual rt::Value icon() const = 0;
    virtual void setIcon(const rt::Value& icon) = 0;
};

} // namespace os::ui::mvc::view
