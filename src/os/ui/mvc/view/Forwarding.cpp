/*
 * Finds the row for a property name and this component's kind, then leaves the actual read or
 * write to the table.
 */
#include "os/ui/mvc/view/Forwarding.h"

namespace os::ui::mvc::view {

rt::Value Forwarding::readForwarded(const QString& name) const
{
    const ForwardedProperty* row = ForwardingTable::instance().find(name, carrier());
    // Without a row, forwarded<T> converts an undefined value.
    return row ? ForwardingTable::read(*this, *row) : rt::Value();
}

void Forwarding::writeForwarded(const QString& name, const rt::Value& value)
{
    if (const ForwardedProperty* row = ForwardingTable::instance().find(name, carrier()))
        ForwardingTable::write(*this, *row, value);
}

} // namespace os::ui::mvc::view
