#pragma once

#include "rt/core/Value.h"
#include "rt/events/Event.h"

namespace os::mobile::media {

// What the web view tells about its page: "ON_GET_SNAPSHOT" on the frame
// after a snapshot, "DOM_LOADED" with the page's document-loaded payload,
// "DEVICE_READY" once the page has its file paths.
class WebViewEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString ON_GET_SNAPSHOT = QStringLiteral("ON_GET_SNAPSHOT");
    static inline const QString DOM_LOADED = QStringLiteral("DOM_LOADED");
    static inline const QString DEVICE_READY = QStringLiteral("DEVICE_READY");

    // The payload comes second, before the two flags.
    explicit WebViewEvent(QString type = {}, rt::Value domLoadedData = rt::Value::null(), bool bubbles = false,
                          bool cancelable = false);

    rt::EventPtr clone() const override;

    rt::Value domLoadedData = rt::Value::null();
};

} // namespace os::mobile::media
