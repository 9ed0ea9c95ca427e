/*
 * Asks a streaming server how long a stream is, while the base loader makes the stream itself.
 * createNetStream() sends the remote call and goes straight on; the reply comes back through the
 * responder to streamLengthAnswered(), which checks, stores and announces it. A late, bad or
 * missing answer therefore never holds up the making of the stream.
 */
#include "os/ui/media/MediaPlayerNetLoader.h"

#include "rt/core/Class.h"
#include "rt/log/Logger.h"
#include "rt/remoting/Responder.h"

#include <cmath>
#include <limits>

namespace os::ui::media {

RT_DEFINE_CLASS(MediaPlayerNetLoader, "os.ui.media::MediaPlayerNetLoader", b)
{
    b.base<tk::NetLoader>().property("duration", &MediaPlayerNetLoader::duration);
}

namespace {
const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("MediaPlayerNetLoader"));
    return logger;
}
} // namespace

MediaPlayerNetLoader::MediaPlayerNetLoader(ConnectionFactory connectionFactory)
    : m_connectionFactory(std::move(connectionFactory))
{
}

MediaPlayerNetLoader::~MediaPlayerNetLoader() = default;

tk::NetLoader::NetStream MediaPlayerNetLoader::createNetStream(const tk::MediaResourcePtr& resource)
{
    const QString address = addressOf(resource);
    // Calling an empty std::function throws, so the factory is tested before use.
    if (address.startsWith(QStringLiteral("rtmp://")) && m_connectionFactory) {
        m_connection = m_connectionFactory(address);
        if (m_connection) {
            const QString name = address.mid(address.lastIndexOf(u'/') + 1);
            // Held weakly so that a pending call does not keep the loader alive; an answer that
            // comes after its end is dropped.
            const std::weak_ptr<MediaPlayerNetLoader> self = this->self<MediaPlayerNetLoader>();
            const auto answered = [self](const rt::Value& seconds) {
                if (const auto loader = self.lock())
                    loader->streamLengthAnswered(seconds);
            };
            const auto failed = [name](const rt::Value& info) {
                log().warn(QStringLiteral("getStreamLength of {0} failed: {1}"), name, info.toString());
            };
            m_connection->call(GET_STREAM_LENGTH, rt::remoting::Responder::create(answered, failed), {rt::Value(name)});
        }
    }
    return NetLoader::createNetStream(resource);
}

void MediaPlayerNetLoader::streamLengthAnswered(const rt::Value& seconds)
{
    // Other kinds of value become NaN, which the finite test below refuses. An answer of 12.3456
    // gives 12346 ms.
    const double length = seconds.isNumber() || seconds.isString() ? seconds.toNumber() : std::nan("");
    const double ms = std::round(length * 1000);
    // This must come before the cast, since converting an out-of-range double to unsigned is
    // undefined behaviour.
    if (!std::isfinite(ms) || ms < 0 || ms > std::numeric_limits<unsigned>::max()) {
        log().warn(QStringLiteral("getStreamLength answered no length: {0}"), seconds.toString());
        return;
    }
    // Stored before the dispatch, so that listeners read the new value.
    m_duration = static_cast<unsigned>(ms);
    dispatchEvent(rt::makeEvent<rt::Event>(GOT_STREAM_DURATION));
    log().info(QStringLiteral("Duration is: {0}"), m_duration);
}

} // namespace os::ui::media
