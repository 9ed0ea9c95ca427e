#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "tk/controls/FormItem.h"

namespace os::ui::control {

// The framework's form row: the toolkit form item bound to a
// FormItemController (made on first use; see BoundForwarding), which puts
// the editor of its value into the row. Its `label` is its caption.
class FormItem : public tk::FormItem, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    FormItem();
    ~FormItem() override;

    QString label() const override { return tk::FormItem::label(); }
    void setLabel(const QString& label) override { tk::FormItem::setLabel(label); }

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::B; }

protected:
    mvc::controller::IControllerPtr createController() override;
};

using FormItemPtr = std::shared_ptr<FormItem>;

} // namespace os::ui::control
