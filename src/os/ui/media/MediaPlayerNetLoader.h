#pragma once

#include "os/kernel/net/transport/IConnection.h"
#include "tk/media/NetLoader.h"

#include <functional>

namespace os::ui::media {

// The stream loader under every element of a MediaPlayer. For an address
// on a streaming server ("rtmp://", exact case) it asks the server, over a
// connection of its connection factory, for the length of the stream named
// after the address's last "/" ("getStreamLength"), and makes the stream at
// once without awaiting the answer. The answer, in seconds, is held in
// milliseconds as `duration`, then "gotStreamDuration" is dispatched and the
// value logged. An answer that is no finite number of zero or more changes
// nothing and is logged.
//
// Without a connection factory (none is built in) nothing is asked. The
// loader keeps the last connection it was given until the next.
class MediaPlayerNetLoader : public tk::NetLoader {
    RT_OBJECT
public:
    static inline const QString GOT_STREAM_DURATION = QStringLiteral("gotStreamDuration");
    static inline const QString GET_STREAM_LENGTH = QStringLiteral("getStreamLength");

    // A connection to the server of an address, or none.
    using ConnectionFactory = std::function<kernel::net::transport::IConnectionPtr(const QString& address)>;

    explicit MediaPlayerNetLoader(ConnectionFactory connectionFactory = {});
    ~MediaPlayerNetLoader() override;

    // Milliseconds; 0 before an answer.
    unsigned duration() const { return m_duration; }

    NetStream createNetStream(const tk::MediaResourcePtr& resource) override;

private:
    void streamLengthAnswered(const rt::Value& seconds);

    ConnectionFactory m_connectionFactory;
    kernel::net::transport::IConnectionPtr m_connection;
    unsigned m_duration = 0;
};

using MediaPlayerNetLoaderPtr = std::shared_ptr<MediaPlayerNetLoader>;

} // namespace os::ui::media
