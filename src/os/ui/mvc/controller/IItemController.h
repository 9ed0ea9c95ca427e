#pragma once

#include "os/ui/mvc/controller/IController.h"

namespace os::ui::mvc::controller {

// The controller of one item: its kind (`classifier`, kept on the item
// metamodel) names the component that its view is made as.
class IItemController : public virtual IController {
    RT_INTERFACE
public:
    virtual QString classifier() const = 0;
    virtual void setClassifier(const QString& classifier) = 0;
};

using IItemControllerPtr = std::shared_ptr<IItemController>;

} // namespace os::ui::mvc::controller
