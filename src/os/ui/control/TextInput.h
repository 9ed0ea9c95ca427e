#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "tk/controls/TextInput.h"

namespace os::ui::control {

// The framework's single-line text field: the toolkit field bound to a
// TextController of classifier "textInput" (made on first use; see
// BoundForwarding), which ties the text to the model's data both ways. Its
// `label` is the controller's; `editable` reads the field's own flag OR the
// controller's, and a write sets both.
class TextInput : public tk::TextInput, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    TextInput();
    ~TextInput() override;

    bool editable() const override { return DisplayForwarding::editable(); }
    void setEditable(bool editable) override { DisplayForwarding::setEditable(editable); }

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::T; }

protected:
    mvc::controller::IControllerPtr createController() override;
};

using TextInputPtr = std::shared_ptr<TextInput>;

} // namespace os::ui::control
