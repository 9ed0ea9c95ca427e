#pragma once

#include "rt/core/Object.h"

namespace os::ui::mvc::controller {

class IController;

// Holds the controller that keeps its state: every component of the framework.
// A change is announced by a ChangeEvent "controllerChange".
class IControllerAware {
    RT_INTERFACE
public:
    static inline const QString CONTROLLER_CHANGE = QStringLiteral("controllerChange");

    virtual ~IControllerAware() = default;

    virtual std::shared_ptr<IController> controller() const = 0;
    virtual void setController(const std::shared_ptr<IController>& controller) = 0;
};

} // namespace os::ui::mvc::controller
