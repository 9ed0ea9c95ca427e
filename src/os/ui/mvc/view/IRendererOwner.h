#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace os::ui::mvc::view {

// The owner of row renderers: what it knows of each row's item. Every query
// takes the item (any value, possibly null) and the renderer that asks
// (possibly null), and answers a value or null.
class IRendererOwner {
    RT_INTERFACE
public:
    virtual ~IRendererOwner() = default;

    // A renderer class or factory for the item.
    virtual rt::Value getItemRendererFactory(const rt::Value& item, const rt::Value& renderer) = 0;
    virtual rt::Value getItemMetamodel(const rt::Value& item, const rt::Value& renderer) = 0;
    virtual rt::Value getItemMetadata(const rt::Value& item, const rt::Value& renderer) = 0;
    virtual rt::Value getItemContext(const rt::Value& item, const rt::Value& renderer) = 0;
    virtual rt::Value getItemProperties(const rt::Value& item, const rt::Value& renderer) = 0;
};

} // namespace os::ui::mvc::view
