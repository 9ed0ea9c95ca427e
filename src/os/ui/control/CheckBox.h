#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "tk/controls/CheckBox.h"

namespace os::ui::control {

// The framework's check box: the toolkit's check box bound to a CheckBoxController (made
// on first use; see BoundForwarding), its `label` its caption.
//
// Its tick is the renderer adapter's `selected`: every write, the
// toolkit's own toggling by a click included, is an announced write that
// also raises "valueCommit", refreshes the look and, in a CheckBoxGroup,
// updates the group's selection and raises "selection" on the group.
// `data` goes to the controller unless it holds the same value, and a text,
// or in a list the item's label field, becomes the caption.
class CheckBox : public tk::CheckBox, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    CheckBox();
    ~CheckBox() override;

    QString label() const override { return tk::CheckBox::label(); }
    void setLabel(const QString& label) override { tk::CheckBox::setLabel(label); }
    bool selected() const override { return BoundForwarding::selected(); }
    void setSelected(bool selected) override;
    rt::Value data() const override { return BoundForwarding::data(); }
    void setData(const rt::Value& data) override;

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::B; }

protected:
    mvc::controller::IControllerPtr createController() override;
};

using CheckBoxPtr = std::shared_ptr<CheckBox>;

} // namespace os::ui::control
