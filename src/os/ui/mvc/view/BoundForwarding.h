#pragma once

#include "os/ui/mvc/view/DisplayForwarding.h"
#include "os/ui/mvc/view/RendererForwarding.h"

namespace os::ui::mvc::view {

// The contract of the bound controls (the framework's button, label, text
// fields, stepper, check box, radio button and form item): each is at once
// a display and a row renderer, keeps nothing but its controller and reads
// and writes the rows of its carrier (B, or T for the text controls).
//
// The controller is made on the first read of anything forwarded
// ("controllerChange" then goes out with no old value). The flags, `host`
// and the row state are announced writes: a strictly equal value does
// nothing, a new one reaches the controller or its renderer adapter and is
// announced by "propertyChange" when someone listens. The model's values go
// to the controller untouched: its model tells of their changes, on the
// controller, never on the control. Nothing of the controller is relayed.
//
// The control owns its controller; the controller sees the control weakly.
class BoundForwarding : public DisplayForwarding, public RendererForwarding {
public:
    rt::Value metamodel() const override;
    void setMetamodel(const rt::Value& metamodel) override;
    rt::Value metadata() const override;
    void setMetadata(const rt::Value& metadata) override;
    rt::Value data() const override;
    void setData(const rt::Value& data) override;
    rt::Value context() const override;
    void setContext(const rt::Value& context) override;
    rt::Value properties() const override;
    void setProperties(const rt::Value& properties) override;

    // Read as any value (unset at first), written as a Boolean.
    rt::Value host() const;
    void setHost(bool host);
};

} // namespace os::ui::mvc::view
