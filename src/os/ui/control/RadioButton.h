#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "tk/controls/RadioButton.h"

namespace os::ui::control {

// The framework's radio button: the toolkit's radio button bound to a RadioButtonController (made
// on first use; see BoundForwarding), its `label` its caption.
//
// Its tick is the renderer adapter's `selected`: every write, the
// toolkit's own toggling by a click included, is an announced write that
// also raises "valueCommit", refreshes the look and, in a RadioButtonGroup,
// updates the group's selection and raises "selection" on the group. Turning it
// on clears the radio button of its group that was on first, so a group
// hears the one going off before the one coming on.
// `data` goes to the controller unless it holds the same value, and a text,
// or in a list the item's label field, becomes the caption.
class RadioButton : public tk::RadioButton, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    RadioButton();
    ~RadioButton() override;

    QString label() const override { return tk::RadioButton::label(); }
    void setLabel(const QString& label) override { tk::RadioButton::setLabel(label); }
    bool selected() const override { return BoundForwarding::selected(); }
    void setSelected(bool selected) override;
    rt::Value data() const override { return BoundForwarding::data(); }
    void setData(const rt::Value& data) override;

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::B; }

protected:
    mvc::controller::IControllerPtr createController() override;
};

using RadioButtonPtr = std::shared_ptr<RadioButton>;

} // namespace os::ui::control
