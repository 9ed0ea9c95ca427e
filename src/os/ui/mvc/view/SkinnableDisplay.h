#pragma once

#include "os/ui/mvc/view/DisplayForwarding.h"
#include "tk/containers/SkinnableContainer.h"

namespace os::ui::mvc::view {

// A skinnable container that owns a base Controller and forwards the display
// contract to it, as Display does; its elements live in the skin's content
// group. Its background is transparent ("backgroundAlpha" 0) unless a style
// of any other source (its own, a style name, a type declaration, an
// inherited or global one) gives another.
class SkinnableDisplay : public tk::SkinnableContainer, public DisplayForwarding {
    RT_OBJECT
public:
    static inline const QString BACKGROUND_ALPHA = QStringLiteral("backgroundAlpha");

    SkinnableDisplay();
    ~SkinnableDisplay() override;

    // `content` goes to the container's content group, as the toolkit keeps it.
    std::vector<tk::IVisualElementPtr> content() const { return SkinnableContainer::content(); }
    void setContent(const std::vector<tk::IVisualElementPtr>& elements);

    rt::Value getStyle(const QString& name) const override;

    tk::UIComponent& forwardingComponent() override { return *this; }
    Carriers carrier() const override { return carriers::D; }

protected:
    controller::IControllerPtr createController() override;
};

} // namespace os::ui::mvc::view
