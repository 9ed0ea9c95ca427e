#pragma once

#include "rt/events/Event.h"

namespace os::mobile::media {

// The local page cache's build: "START_DISK_PARSING" before it and
// "END_DISK_PARSING" after it (both at once when the cache is current).
class WebViewLocalEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString START_DISK_PARSING = QStringLiteral("START_DISK_PARSING");
    static inline const QString END_DISK_PARSING = QStringLiteral("END_DISK_PARSING");

    explicit WebViewLocalEvent(QString type = {}, bool bubbles = false, bool cancelable = false);

    rt::EventPtr clone() const override;
};

} // namespace os::mobile::media
