#pragma once

#include "os/ui/APNS/APNSService.h"
#include "rt/notifications/RemoteNotifier.h"

namespace os::ui::APNS {

// Registers the device with the Apple push service and hands its token to
// the server. The token of every token event is stored under
// "APNS-LOCAL-DEVICE-TOKEN" in the persisted settings (replacing an older
// one, never removed) and uploaded with an empty user name; the app's
// sign-in uploads the stored token again with the user's name. Pushes that
// arrive while the app runs, and failed subscriptions, change nothing.
//
// Lifetime: a singleton until exit (rt::Singletons); it owns the platform's
// notifier and its service from its creation.
class APNSController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString DEVICE_TOKEN_KEY = QStringLiteral("APNS-LOCAL-DEVICE-TOKEN");

    APNSController();
    static std::shared_ptr<APNSController> getInstance();

    const rt::RemoteNotifierPtr& notifier() const { return m_notifier; }
    const APNSServicePtr& service() const { return m_service; }

    // Nothing where the notifier supports no style; otherwise listens to it
    // and subscribes with alert, sound and badge, in this order.
    void registAPNSListener();
    // Uploads a token for a user name ("" when nobody is signed in); the
    // answer is not read.
    void saveDeviceToken(const QString& token, const QString& user);

private:
    void tokenHandler(const rt::EventPtr& event);
    void notificationHandler(const rt::EventPtr& event);
    void statusHandler(const rt::EventPtr& event);
    void ignoreAnswer(const rt::EventPtr& event);

    rt::RemoteNotifierPtr m_notifier;
    APNSServicePtr m_service;
};

using APNSControllerPtr = std::shared_ptr<APNSController>;

} // namespace os::ui::APNS
