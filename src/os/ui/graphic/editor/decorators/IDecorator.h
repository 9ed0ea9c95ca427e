#pragma once

#include "os/ui/graphic/editor/IHandleable.h"
#include "rt/core/Array.h"

#include <memory>
#include <vector>

namespace tk {
class DisplayObject;
}

namespace os::ui::graphic::editor::decorators {

// Feedback drawn over an edited container, each decorator in a layer of its
// own. models are the engine's registered models (its multi-selection box
// first), selected the selection manager's list, changed the objects a drag
// step concerns.
class IDecorator {
    RT_INTERFACE
public:
    using Models = std::vector<IHandleablePtr>;

    virtual ~IDecorator() = default;

    virtual void updateSelected(const Models& models, const rt::ArrayPtr& selected, tk::DisplayObject& layer) = 0;
    virtual void updatePosition(const Models& models, const rt::ArrayPtr& selected, const rt::ArrayPtr& changed,
                                tk::DisplayObject& layer) = 0;
    // Erases what the decorator drew.
    virtual void cleanup(tk::DisplayObject& layer) = 0;
};

using IDecoratorPtr = std::shared_ptr<IDecorator>;

} // namespace os::ui::graphic::editor::decorators
