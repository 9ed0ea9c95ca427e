#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "tk/controls/TextArea.h"

namespace os::ui::control {

// The framework's text area: the toolkit text area bound to a TextController
// of classifier "textArea" (made on first use; see BoundForwarding), which
// ties the text to the model's data both ways. Its `label` is the
// controller's; `editable` reads the area's own flag OR the controller's,
// and a write sets both.
class TextArea : public tk::TextArea, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    TextArea();
    ~TextArea() override;

    bool editable() const override { return DisplayForwarding::editable(); }
    void setEditable(bool editable) override { DisplayForwarding::setEditable(editable); }

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::T; }

protected:
    mvc::controller::IControllerPtr createController() override;
};

using TextAreaPtr = std::shared_ptr<TextArea>;

} // namespace os::ui::control
