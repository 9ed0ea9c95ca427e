/*
 * Ties a server destination to the operations called on it. Its class record exposes the settings
 * and getOperation by name, with a factory for making one from a list of arguments. Calls start at
 * getOperation, whose operations are owned by the cache here and refer back through a weak
 * pointer, so the cache alone makes no ownership cycle.
 */
#include "rt/remoting/RemoteObject.h"

#include "rt/core/Class.h"
#include "rt/remoting/Operation.h"

namespace rt::remoting {

RT_DEFINE_CLASS(RemoteObject, "rt.remoting::RemoteObject", b)
{
    b.base<EventDispatcher>()
        .property("destination", &RemoteObject::destination, &RemoteObject::setDestination)
        .property("endpoint", &RemoteObject::endpoint, &RemoteObject::setEndpoint)
        .property("channelSet", &RemoteObject::channelSet, &RemoteObject::setChannelSet)
        .property("requestTimeout", &RemoteObject::requestTimeout, &RemoteObject::setRequestTimeout)
        .method("getOperation", &RemoteObject::getOperation)
        .factory([](const ValueList& args) -> ObjectPtr {
            return make<RemoteObject>(args.empty() ? QString() : args[0].toString());
        });
}

RemoteObject::RemoteObject(QString destination) : m_destination(std::move(destination)) {}

std::shared_ptr<RemoteObject> RemoteObject::create(QString destination)
{
    return make<RemoteObject>(std::move(destination));
}

void RemoteObject::setEndpoint(const QString& endpoint)
{
    // Each call builds a new set, even for the same address, so a set shared with other remote
    // objects is left as it was.
    m_endpoint = endpoint;
    auto set = ChannelSet::create();
    set->addChannel(AmfChannel::create(QString(), endpoint));
    m_channelSet = set;
}

std::shared_ptr<Operation> RemoteObject::getOperation(const QString& name)
{
    // operator[] inserts an empty pointer for a new name; the reference lets the next step fill it
    // in place.
    auto& operation = m_operations[name];
    if (!operation)
        operation = make<Operation>(self<RemoteObject>(), name);
    return operation;
}

} // namespace rt::remoting
