#pragma once

#include "os/ui/graphic/editor/HandleDescription.h"
#include "rt/core/Value.h"
#include "rt/events/IEventDispatcher.h"

#include <memory>

namespace tk {
class DisplayObject;
}

namespace os::ui::graphic::editor {

// The display object of one handle: made from a description for a model (a
// selected object or the box around several), it draws itself on request.
// Its position is its centre; the engine sets its visibility, position,
// size and rotation on displayObject().
class IHandle : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual void redraw() = 0;
    virtual HandleDescriptionPtr handleDescriptor() const = 0;
    virtual void setHandleDescriptor(const HandleDescriptionPtr& description) = 0;
    // Held weakly: a handle never keeps its model alive.
    virtual rt::Value targetModel() const = 0;
    virtual void setTargetModel(const rt::Value& model) = 0;
    virtual tk::DisplayObject* displayObject() = 0;
};

using IHandlePtr = std::shared_ptr<IHandle>;

} // namespace os::ui::graphic::editor
