/*
 * Passes each property on by its name and stores nothing itself. Getters use readForwarded and
 * setters writeForwarded, so the name is the only link to the forwarded property: the text in a
 * getter and its setter must stay the same, and a changed C++ method name does not change it.
 */
#include "os/ui/mvc/view/BoundForwarding.h"

namespace os::ui::mvc::view {

rt::Value BoundForwarding::metamodel() const
{
    return readForwarded(QStringLiteral("metamodel"));
}

void BoundForwarding::setMetamodel(const rt::Value& metamodel)
{
    writeForwarded(QStringLiteral("metamodel"), metamodel);
}

rt::Value BoundForwarding::metadata() const
{
    return readForwarded(QStringLiteral("metadata"));
}

void BoundForwarding::setMetadata(const rt::Value& metadata)
{
    writeForwarded(QStringLiteral("metadata"), metadata);
}

rt::Value BoundForwarding::data() const
{
    return readForwarded(QStringLiteral("data"));
}

void BoundForwarding::setData(const rt::Value& data)
{
    writeForwarded(QStringLiteral("data"), data);
}

rt::Value BoundForwarding::context() const
{
    return readForwarded(QStringLiteral("context"));
}

void BoundForwarding::setContext(const rt::Value& context)
{
    writeForwarded(QStringLiteral("context"), context);
}

rt::Value BoundForwarding::properties() const
{
    return readForwarded(QStringLiteral("properties"));
}

void BoundForwarding::setProperties(const rt::Value& properties)
{
    writeForwarded(QStringLiteral("properties"), properties);
}

rt::Value BoundForwarding::host() const
{
    return readForwarded(QStringLiteral("host"));
}

void BoundForwarding::setHost(bool host)
{
    // Wrapped as a Boolean, so a write of false is a value of its own and not a return to unset.
    writeForwarded(QStringLiteral("host"), rt::Value(host));
}

} // namespace os::ui::mvc::view
