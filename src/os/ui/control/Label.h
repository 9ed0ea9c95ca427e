#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "tk/text/Label.h"

namespace os::ui::control {

// The framework's text label: the toolkit label bound to a TextController of
// classifier "label" (made on first use; see BoundForwarding). Its `label` is
// the controller's (the metamodel's); its text follows the model's data,
// one way: a label is never edited.
class Label : public tk::Label, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    Label();
    ~Label() override;

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::T; }

protected:
    mvc::controller::IControllerPtr createController() override;
};

using LabelPtr = std::shared_ptr<Label>;

} // namespace os::ui::control
