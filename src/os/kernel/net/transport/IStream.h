#pragma once

#include "os/kernel/net/transport/ICamera.h"
#include "os/kernel/net/transport/IMicrophone.h"
#include "os/kernel/net/transport/IRemoteCallReceiver.h"
#include "rt/core/Value.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::net::transport {

// A live media stream on a connection. It reports its state as
// TransportEvent "status" (stream connect success, rejection, failure,
// failed play).
class IStream : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    struct Settings {
        double bufferTime = 0; // seconds
        // Offer the multicast stream to every neighbour, not only to a few.
        bool multicastAvailabilitySendToAll = false;
        double multicastWindowDuration = 0; // seconds
    };

    static inline const QString LIVE = QStringLiteral("live");

    virtual void setClient(IRemoteCallReceiverPtr client) = 0;
    virtual void configure(const Settings& settings) = 0;
    virtual void attachAudio(IMicrophonePtr microphone) = 0;
    virtual void attachCamera(ICameraPtr camera) = 0;
    // Publishes under the name; `type` is LIVE, or a publishing type handed to the server as it is.
    virtual void publish(const QString& name, const QString& type) = 0;
    // A data message on the stream: the handler the far end runs ("@setDataFrame") and its arguments.
    virtual void send(const QString& handler, const rt::ValueList& arguments) = 0;
    // The stream's video codec setting ("H264Avc", "SorensonSpark").
    virtual QString videoCodec() const = 0;
    // Stops the stream and releases what it holds.
    virtual void dispose() = 0;
};

using IStreamPtr = std::shared_ptr<IStream>;

} // namespace os::kernel::net::transport
