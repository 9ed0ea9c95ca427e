#pragma once

#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/view/ForwardingTable.h"

namespace tk {
class UIComponent;
}

namespace os::ui::mvc::view {

// What the forwarding table needs of a component, and the one road of its
// forwarded reads and writes: every framework component has it as a virtual
// base, and the members of its contracts (DisplayForwarding,
// ItemForwarding, ...) go through readForwarded and writeForwarded.
class Forwarding {
public:
    virtual ~Forwarding() = default;

    // The component's controller, made on first read.
    virtual controller::IControllerPtr forwardingController() const = 0;
    // The component itself, which announces the changes of its properties.
    virtual tk::UIComponent& forwardingComponent() = 0;
    // The kind of component, which selects its rows and relays.
    virtual Carriers carrier() const = 0;

    // The property by the table's row for this kind of component; undefined
    // (and a write is dropped) when the table has none.
    rt::Value readForwarded(const QString& name) const;
    void writeForwarded(const QString& name, const rt::Value& value);

protected:
    template <class T>
    T forwarded(const QString& name) const
    {
        return rt::fromValue<T>(readForwarded(name));
    }
    template <class T>
    void forward(const QString& name, const T& value)
    {
        writeForwarded(name, rt::toValue(value));
    }
};

} // namespace os::ui::mvc::view
