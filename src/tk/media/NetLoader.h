#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/media/MediaResource.h"

#include <QUrl>

namespace tk {

// Opens the network stream of a resource for a media player: the address
// the engine plays, or why there is none. Subclasses hook into
// createNetStream() to talk to the stream's server first (and call the
// base for the stream itself).
//
// It accepts what names a network stream: an address resource whose scheme
// is http, https, rtmp (and its t, s, e forms) or file, and a
// dynamic-streaming resource. Only http, https and file addresses play:
// no transport of the streaming servers' own protocol is built in, so their
// streams fail with a reason.
class NetLoader : public rt::EventDispatcher {
    RT_OBJECT
public:
    struct NetStream {
        QUrl url;
        QString error; // empty when the stream can play
    };

    NetLoader();
    ~NetLoader() override;

    virtual bool canHandleResource(const MediaResourcePtr& resource) const;
    virtual NetStream createNetStream(const MediaResourcePtr& resource);

    // The resource's address: an address resource's own, a dynamic-streaming
    // resource's first stream at its host; empty otherwise.
    static QString addressOf(const MediaResourcePtr& resource);
};

using NetLoaderPtr = std::shared_ptr<NetLoader>;

} // namespace tk
