#pragma once

#include "rt/events/EventDispatcher.h"

namespace os::sns::share::controller {

// The entry point of sharing. share() opens a new share sheet
// (ShareListView), sized like the host, in the host's `coverGroup` with the
// record to share as its `shareContent` and data, and passes the sheet's
// first "itemClick" and first "closed" on.
//
// Lifetime: a singleton until exit (rt::Singletons); the cover group holds
// the open list, which the controller hears through member listeners.
class ShareViewController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static inline const QString CLOSED = QStringLiteral("closed");

    static std::shared_ptr<ShareViewController> getInstance();

    // The opened list, null when the host has no cover group.
    rt::Value share(const rt::Value& content, const rt::Value& host);

private:
    void relay(const rt::EventPtr& event);
};

} // namespace os::sns::share::controller
