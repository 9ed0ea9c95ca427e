#pragma once

#include "rt/events/EventDispatcher.h"

#include <QStringList>

#include <functional>

namespace rt {

// The platform's remote (Apple push) notifier: a program subscribes with the
// notification styles it wants and, when the push service accepts the
// device, receives a RemoteNotificationEvent "token" carrying the device
// token; every push that arrives while it runs is a RemoteNotificationEvent
// "notification", and a failed subscription a StatusEvent "status".
//
// The runtime has no way to a push service of its own: create() makes the
// notifier of the installed platform maker. Without one (the desktop) the
// notifier supports no style, so subscribing does nothing and no event ever
// comes. Tests install a maker of a notifier that they drive.
class RemoteNotifier : public EventDispatcher {
    RT_OBJECT
public:
    static inline const QString ALERT = QStringLiteral("alert");
    static inline const QString SOUND = QStringLiteral("sound");
    static inline const QString BADGE = QStringLiteral("badge");

    using Maker = std::function<std::shared_ptr<RemoteNotifier>()>;

    // The notifier of the installed maker, else one supporting no style.
    static std::shared_ptr<RemoteNotifier> create();
    // An empty maker removes the one in use.
    static void install(Maker maker);

    // The styles the platform can show; empty where push is not available.
    virtual QStringList supportedNotificationStyles() const { return {}; }
    // Asks the push service for a token, with the styles in the given order.
    virtual void subscribe(const QStringList& styles) { Q_UNUSED(styles); }
    virtual void unsubscribe() {}
};

using RemoteNotifierPtr = std::shared_ptr<RemoteNotifier>;

} // namespace rt
