#pragma once

#include "os/ui/rpc/ServiceFactory.h"
#include "rt/remoting/ChannelSetCache.h"

namespace os::ui::rpc::remoting {

// Names the server destination of a service, works out its endpoint, keeps
// one channel set per endpoint and channel id, and makes the operations that
// send through the remoting client.
//
// Destination: prefix + the service's name + suffix ("RO"), the suffix left
// out when the name already ends with it (case-sensitive). Endpoint: the
// server of the service (a server entry's `uri` by name, or the address
// itself), else the application's server; a Variant's value; "${name}"
// placeholders from the kernel's context; then ENDPOINT_PATH. Channel sets
// are keyed endpoint + "#" + channel id and kept for the factory's life, so
// every service of one endpoint, and the session's login, share one channel
// set and one server session. The channel is always a plain AMF channel on
// the endpoint: the application carries no messaging configuration.
class RemoteServiceFactory : public ServiceFactory {
    RT_OBJECT
public:
    // Class-wide.
    static inline QString SERVICE_CHANNEL_SET = QStringLiteral("my-amf");
    static inline QString MESSAGE_CHANNEL_SET = QStringLiteral("my-polling-amf");
    static inline QString ENDPOINT_PATH = QStringLiteral("/messagebroker/amf");
    static inline const QString DEFAULT_SUFFIX = QStringLiteral("RO");

    RemoteServiceFactory();
    ~RemoteServiceFactory() override;

    QString name() const override;

    const QString& prefix() const { return m_prefix; }
    void setPrefix(const QString& prefix) { m_prefix = prefix; }
    const QString& suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix) { m_suffix = suffix; }
    // SERVICE_CHANNEL_SET while none is set.
    QString channel() const;
    void setChannel(const QString& channel) { m_channel = channel; }
    // The application's server + ENDPOINT_PATH, worked out on first read and kept.
    QString endpoint() const;
    void setEndpoint(const QString& endpoint) { m_endpoint = endpoint; }

    IServicePtr createService(const QString& name, const rt::Value& owner = rt::Value::null(),
                              const rt::Value& local = rt::Value::null()) override;
    IOperationPtr createOperation(const IServicePtr& service, const QString& name,
                                  const rt::Value& context = rt::Value::null(),
                                  const rt::Value& owner = rt::Value::null()) override;
    // A remote object for the service's destination on its endpoint and its channel set.
    rt::Value createServiceObject(const IServicePtr& service) override;

    QString getDestination(const IServicePtr& service) const;
    QString getEndpoint(const IServicePtr& service) const;
    // With a service, the channel set of that channel id at its endpoint;
    // without one, serviceChannelSet() (messageChannelSet()).
    rt::remoting::ChannelSetPtr getServiceChannelSet(const IServicePtr& service = nullptr);
    rt::remoting::ChannelSetPtr getMessageChannelSet(const IServicePtr& service = nullptr);
    rt::remoting::ChannelSetPtr serviceChannelSet();
    rt::remoting::ChannelSetPtr messageChannelSet();
    // The cached or a new channel set: no id is channel(), no endpoint is
    // endpoint(), an endpoint without ":" is relative to the application's server.
    rt::remoting::ChannelSetPtr getChannelSet(const QString& channelId = QString(),
                                              const QString& endpoint = QString());

private:
    QString m_prefix;
    QString m_suffix = DEFAULT_SUFFIX;
    QString m_channel;
    mutable QString m_endpoint;
    rt::remoting::ChannelSetCache m_channelSets;
};

using RemoteServiceFactoryPtr = std::shared_ptr<RemoteServiceFactory>;

} // namespace os::ui::rpc::remoting
