/*
 * Creates the shared identity on first use and keeps it in a function-local static.
 */
#include "rt/remoting/ClientIdentity.h"

#include "rt/core/Singletons.h"

namespace rt::remoting {

std::shared_ptr<ClientIdentity> ClientIdentity::getInstance()
{
    static std::shared_ptr<ClientIdentity> instance;
    if (!instance) {
        instance = std::make_shared<ClientIdentity>();
        // The registered callback drops the instance; a later call then makes a new one with an
        // empty id and registers again.
        Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

} // namespace rt::remoting
