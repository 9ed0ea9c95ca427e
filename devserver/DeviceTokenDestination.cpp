/*
 * Registers one handler that captures this object, so it must outlive the registry's calls; each
 * call appends one entry in order of arrival, repeats included.
 */
#include "devserver/DeviceTokenDestination.h"

#include "rt/core/Arguments.h"

namespace devserver {

DeviceTokenDestination::DeviceTokenDestination(DestinationRegistry& destinations)
{
    destinations.add(NAME, QStringLiteral("saveDeviceToken"), [this](const rt::ValueList& arguments, Session&) {
        QStringList parts;
        for (std::size_t i = 0; i < 4; ++i)
            parts << rt::textArgument(arguments, i);
        m_tokens << parts.join(u'|');
        return rt::Value(true);
    });
}

} // namespace devserver
