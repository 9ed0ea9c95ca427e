#pragma once

#include "os/ui/mvc/view/DisplayForwarding.h"
#include "tk/containers/Group.h"

namespace os::ui::mvc::view {

// The plainest framework component: a toolkit group (no skin; it lays out
// its own elements) that owns a base Controller and forwards the display
// contract to it. It reads its controller only when asked: a display used
// as an area of a skin may never get one. The base of Content.
//
// `content` is the group's own element list; setting it replaces every
// element by the given ones, in their order, announced by "propertyChange".
class Display : public tk::Group, public DisplayForwarding {
    RT_OBJECT
public:
    Display();
    ~Display() override;

    std::vector<tk::IVisualElementPtr> content() const { return Group::content(); }
    void setContent(const std::vector<tk::IVisualElementPtr>& elements);

    tk::UIComponent& forwardingComponent() override { return *this; }
    Carriers carrier() const override { return carriers::D; }

protected:
    controller::IControllerPtr createController() override;
};

using DisplayPtr = std::shared_ptr<Display>;

} // namespace os::ui::mvc::view
