#pragma once

#include "tk/core/ILayoutElement.h"

namespace tk {

class DisplayObject;

// An element of an element container: a layout element that is shown by a
// display object and has an owner (the container that manages it, which may
// differ from its display parent).
class IVisualElement : public ILayoutElement {
    RT_INTERFACE
public:
    virtual DisplayObject* displayObject() = 0;
    virtual const DisplayObject* displayObject() const = 0;

    virtual rt::Object* owner() const = 0;
    virtual void setOwner(const std::shared_ptr<rt::Object>& owner) = 0;
    // Paint order hint among siblings (higher is drawn later).
    virtual double depth() const = 0;
    virtual void setDepth(double depth) = 0;
};

using IVisualElementPtr = std::shared_ptr<IVisualElement>;

} // namespace tk
