/*
 * Makes remote services, their operations and the remote objects that carry the requests. For a
 * service, createServiceObject() joins three answers: the destination built from its name, the
 * endpoint worked out from its server, and the channel set for that endpoint. All channel set
 * getters end in getChannelSet(), which fills in a missing id or address and asks the one cache,
 * so equal pairs share a set. The factory's own endpoint serves the calls that name no service.
 */
#include "os/ui/rpc/remoting/RemoteServiceFactory.h"

#include "os/kernel/util/StringUtils.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/rpc/remoting/RemoteOperation.h"
#include "os/ui/rpc/remoting/RemoteService.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "rt/remoting/RemoteObject.h"

namespace os::ui::rpc::remoting {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("RemoteServiceFactory"));
    return log;
}

QString textOf(const rt::Value& value)
{
    // Nullish values become an empty text here, so that no textual form of null gets into an
    // address.
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

RT_DEFINE_CLASS(RemoteServiceFactory, "os.ui.rpc.remoting::RemoteServiceFactory", b)
{
    b.base<ServiceFactory>()
        .property("prefix", &RemoteServiceFactory::prefix, &RemoteServiceFactory::setPrefix)
        .property("suffix", &RemoteServiceFactory::suffix, &RemoteServiceFactory::setSuffix)
        .property("channel", &RemoteServiceFactory::channel, &RemoteServiceFactory::setChannel)
        .property("endpoint", &RemoteServiceFactory::endpoint, &RemoteServiceFactory::setEndpoint)
        .method("getChannelSet", &RemoteServiceFactory::getChannelSet);
}

RemoteServiceFactory::RemoteServiceFactory() = default;
RemoteServiceFactory::~RemoteServiceFactory() = default;

QString RemoteServiceFactory::name() const
{
    return Service::REMOTE;
}

QString RemoteServiceFactory::channel() const
{
    // The class-wide default is read at each call and not copied, so a later change to it still
    // reaches a factory that has no channel of its own.
    return m_channel.isEmpty() ? SERVICE_CHANNEL_SET : m_channel;
}

QString RemoteServiceFactory::endpoint() const
{
    // Fixed on first read: read it only once the application's server is settled.
    if (m_endpoint.isEmpty())
        m_endpoint = textOf(valueOf(applicationServer())) + ENDPOINT_PATH;
    return m_endpoint;
}

IServicePtr RemoteServiceFactory::createService(const QString& name, const rt::Value& owner, const rt::Value& local)
{
    return rt::make<RemoteService>(name, owner, local);
}

IOperationPtr RemoteServiceFactory::createOperation(const IServicePtr& service, const QString& name,
                                                    const rt::Value& context, const rt::Value& owner)
{
    return rt::make<RemoteOperation>(service, name, context, owner);
}

rt::Value RemoteServiceFactory::createServiceObject(const IServicePtr& service)
{
    auto remote = rt::remoting::RemoteObject::create(getDestination(service));
    // The endpoint first: it gives the remote object a channel set of its
    // own, which the shared one then replaces.
    remote->setEndpoint(getEndpoint(service));
    // Services with the same endpoint receive the same set here, although each has a remote object
    // of its own.
    remote->setChannelSet(getServiceChannelSet(service));
    return rt::Value(remote);
}

QString RemoteServiceFactory::getDestination(const IServicePtr& service) const
{
    const QString name = service ? service->name() : QString();
    // With no prefix and the suffix "RO", "user" gives "userRO" and "userRO" stays as it is, while
    // "userro" gives "userroRO". Without a service the name is empty and the result is "RO".
    const bool suffixed = !m_suffix.isEmpty() && name.endsWith(m_suffix, Qt::CaseSensitive);
    return m_prefix + name + (suffixed ? QString() : m_suffix);
}

QString RemoteServiceFactory::getEndpoint(const IServicePtr& service) const
{
    rt::Value server = service ? service->server() : rt::Value::null();
    // A string is taken as the name of a server entry and replaced by the entry's uri. A name
    // without an entry becomes null and so falls through to the application's server below.
    if (server.isString()) {
        const auto entry = getServer(server.toString()).as<rt::Object>();
        server = entry ? entry->readProperty(QStringLiteral("uri")) : rt::Value::null();
    }
    // The owner's application is the top-level one, whose server is the controller's.
    if (!valueOf(server).toBoolean())
        server = applicationServer();
    // Placeholders are replaced in the server part only; the path is added afterwards as it
    // stands.
    return kernel::util::StringUtils::replaceVariables(textOf(valueOf(server))) + ENDPOINT_PATH;
}

rt::remoting::ChannelSetPtr RemoteServiceFactory::getServiceChannelSet(const IServicePtr& service)
{
    return service ? getChannelSet(SERVICE_CHANNEL_SET, getEndpoint(service)) : serviceChannelSet();
}

rt::remoting::ChannelSetPtr RemoteServiceFactory::getMessageChannelSet(const IServicePtr& service)
{
    return service ? getChannelSet(MESSAGE_CHANNEL_SET, getEndpoint(service)) : messageChannelSet();
}

rt::remoting::ChannelSetPtr RemoteServiceFactory::serviceChannelSet()
{
    return getChannelSet(SERVICE_CHANNEL_SET, endpoint());
}

rt::remoting::ChannelSetPtr RemoteServiceFactory::messageChannelSet()
{
    return getChannelSet(MESSAGE_CHANNEL_SET, endpoint());
}

rt::remoting::ChannelSetPtr RemoteServiceFactory::getChannelSet(const QString& channelId, const QString& endpoint)
{
    logger().info(QStringLiteral("==========REMOTE SERVICE FACTORY: getChannelSet: {0}, {1}"), channelId, endpoint);
    // From here on the id and the address are complete, because the cache tells sets apart by
    // exactly these two.
    const QString id = channelId.isEmpty() ? channel() : channelId;
    QString address = endpoint;
    // An endpoint such as "/other/amf" has no colon and gets the application's server in front;
    // one with a scheme or a port has a colon and is used unchanged.
    if (address.isEmpty())
        address = this->endpoint();
    else if (!address.contains(QLatin1Char(':')))
        address = textOf(valueOf(applicationServer())) + address;
    // The key is needed for the log line only; the cache is asked by id and address.
    const QString key = rt::remoting::ChannelSetCache::keyOf(id, address);
    // The cache does not say whether it made a set or found one, so its size before the call is
    // compared with its size after it. A larger size means a new set, which is logged once.
    const qsizetype known = m_channelSets.size();
    rt::remoting::ChannelSetPtr set = m_channelSets.getChannelSet(id, address);
    if (m_channelSets.size() > known)
        logger().info(QStringLiteral("==========REMOTE SERVICE FACTORY: ChannelSet: {0}, {1}"), key, set->toString());
    return set;
}

} // namespace os::ui::rpc::remoting
