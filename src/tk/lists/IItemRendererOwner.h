#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"
#include "tk/core/IVisualElement.h"

namespace tk {

// The list side of item rendering: the owner that a data group hands every
// renderer to before the renderer shows an item (a list makes itself the
// renderer's owner there and gives it its index, label, selection and data).
class IItemRendererOwner {
    RT_INTERFACE
public:
    virtual ~IItemRendererOwner() = default;

    // The text a renderer shows for an item.
    virtual QString itemToLabel(const rt::Value& item) const = 0;
    // Sets a renderer up for the item at an index (a new or recycled renderer, or a changed item).
    virtual void updateRenderer(const IVisualElementPtr& renderer, int itemIndex, const rt::Value& data) = 0;
};

} // namespace tk
