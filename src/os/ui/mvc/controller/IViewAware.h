#pragma once

#include "rt/core/Object.h"

namespace os::ui::mvc::controller {

// Holds the component it controls.
// A change is announced by a ChangeEvent "viewChange".
class IViewAware {
    RT_INTERFACE
public:
    static inline const QString VIEW_CHANGE = QStringLiteral("viewChange");

    virtual ~IViewAware() = default;

    virtual rt::Value view() const = 0;
    virtual void setView(const rt::Value& view) = 0;
};

} // namespace os::ui::mvc::controller
