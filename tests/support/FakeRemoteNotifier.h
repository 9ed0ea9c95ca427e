#pragma once

#include "rt/notifications/RemoteNotificationEvent.h"
#include "rt/notifications/RemoteNotifier.h"

namespace testsupport {

// A remote notifier whose push service the test plays: it supports the
// styles it is given, records every subscription, and delivers tokens when
// told. An Installed makes RemoteNotifier::create() answer it for as long as
// it lives.
class FakeRemoteNotifier : public rt::RemoteNotifier {
public:
    QStringList supportedNotificationStyles() const override { return styles; }
    void subscribe(const QStringList& wanted) override { subscriptions << wanted.join(u','); }

    void deliverToken(const QString& token)
    {
        dispatchEvent(rt::make<rt::RemoteNotificationEvent>(rt::RemoteNotificationEvent::TOKEN, false, false,
                                                            rt::Value(), token));
    }

    struct Installed {
        std::shared_ptr<FakeRemoteNotifier> notifier = rt::make<FakeRemoteNotifier>();
        Installed()
        {
            rt::RemoteNotifier::install([notifier = notifier] { return notifier; });
        }
        ~Installed() { rt::RemoteNotifier::install({}); }
        FakeRemoteNotifier* operator->() const { return notifier.get(); }
    };

    QStringList styles;
    QStringList subscriptions;
};

} // namespace testsupport
