#pragma once

#include "os/kernel/lang/IHomeAware.h"
#include "os/ui/mvc/view/IMetamodelAware.h"

#include <cstdint>

namespace os::ui::graphic::editor {

// A line with an arrow head drawn between two components of a content, its
// `source` and its `target`. The connector is itself a display object: its
// name is the display object's. Its metamodel (made on first read) names the
// two ends by the names of the components (`source`, `target`) and carries
// the connector's own `name`; `home` is the component it belongs to.
//
// The ends are seen, not owned: the content that holds the connector holds
// the components too.
class IConnector : public virtual mvc::view::IMetamodelAware, public virtual kernel::lang::IHomeAware {
    RT_INTERFACE
public:
    virtual rt::ObjectPtr source() const = 0;
    virtual void setSource(const rt::ObjectPtr& source) = 0;
    virtual rt::ObjectPtr target() const = 0;
    virtual void setTarget(const rt::ObjectPtr& target) = 0;
    // Pixels.
    virtual std::uint32_t lineThickness() const = 0;
    virtual void setLineThickness(std::uint32_t thickness) = 0;
    // 0xRRGGBB.
    virtual std::uint32_t lineColor() const = 0;
    virtual void setLineColor(std::uint32_t color) = 0;
    // Whether the arrow head is drawn.
    virtual bool usePointer() const = 0;
    virtual void setUsePointer(bool usePointer) = 0;
    // Puts the look back to its defaults and draws the route anew.
    virtual void draw() = 0;
    // Swaps the ends; the drawing follows at the next frame.
    virtual void reverse() = 0;
};

using IConnectorPtr = std::shared_ptr<IConnector>;

} // namespace os::ui::graphic::editor
