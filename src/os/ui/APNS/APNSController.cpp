/*
 * Carries a device token from the platform's notifier to the persisted settings and on to the
 * server. registAPNSListener attaches three handlers and subscribes; a token event then reaches
 * tokenHandler, which stores the token and passes it to saveDeviceToken, which in turn calls the
 * service's SaveTokenAction. The class records of both the service and the controller are defined
 * here.
 */
#include "os/ui/APNS/APNSController.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/StatusEvent.h"
#include "rt/notifications/RemoteNotificationEvent.h"

namespace os::ui::APNS {

RT_DEFINE_CLASS(APNSService, "os.ui.APNS::APNSService", b)
{
    b.base<rpc::Service>().method("SaveTokenAction", &APNSService::SaveTokenAction);
}

RT_DEFINE_CLASS(APNSController, "os.ui.APNS::APNSController", b)
{
    b.base<rt::EventDispatcher>()
        .method("registAPNSListener", &APNSController::registAPNSListener)
        .method("saveDeviceToken", &APNSController::saveDeviceToken);
}

rpc::IOperationPtr APNSService::SaveTokenAction(const QString& token, const QString& second, const QString& third,
                                                const QString& user)
{
    return invoke(SAVE_DEVICE_TOKEN, {rt::Value(token), rt::Value(second), rt::Value(third), rt::Value(user)});
}

APNSController::APNSController() : m_notifier(rt::RemoteNotifier::create()), m_service(rt::make<APNSService>()) {}

std::shared_ptr<APNSController> APNSController::getInstance()
{
    static std::shared_ptr<APNSController> instance;
    if (!instance) {
        instance = rt::make<APNSController>();
        // Clears the static when the callback runs; the next getInstance call then builds a new
        // controller and registers a callback for that one.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void APNSController::registAPNSListener()
{
    if (m_notifier->supportedNotificationStyles().isEmpty())
        return;
    // The listeners go on before subscribe, so a token or status event raised by the subscription
    // finds its handler in place.
    m_notifier->addEventListener(rt::RemoteNotificationEvent::TOKEN, rt::Listener(this, &APNSController::tokenHandler));
    m_notifier->addEventListener(rt::RemoteNotificationEvent::NOTIFICATION,
                                 rt::Listener(this, &APNSController::notificationHandler));
    m_notifier->addEventListener(rt::StatusEvent::STATUS, rt::Listener(this, &APNSController::statusHandler));
    m_notifier->subscribe({rt::RemoteNotifier::ALERT, rt::RemoteNotifier::SOUND, rt::RemoteNotifier::BADGE});
}

void APNSController::saveDeviceToken(const QString& token, const QString& user)
{
    const rpc::IOperationPtr operation = m_service->SaveTokenAction(token, QString(), QString(), user);
    if (operation) {
        // The same empty handler fills both listener places, so neither answer changes anything
        // here.
        const rt::Listener ignore(this, &APNSController::ignoreAnswer);
        operation->addOperationListener(ignore, ignore);
    }
}

void APNSController::tokenHandler(const rt::EventPtr& event)
{
    // An event of another class makes the cast give null and is dropped before the settings are
    // touched.
    const auto tokenEvent = std::dynamic_pointer_cast<rt::RemoteNotificationEvent>(event);
    if (!tokenEvent)
        return;
    const QString token = tokenEvent->tokenId();
    const auto settings = kernel::Kernel::persistenceManager();
    settings->setProperty(DEVICE_TOKEN_KEY, rt::Value(token));
    settings->save();
    // Runs after the token is stored and saved, so the outcome of the upload has no bearing on the
    // kept copy.
    saveDeviceToken(token, QString());
}

// A push received while the app runs: the app shows nothing of its own.
void APNSController::notificationHandler(const rt::EventPtr&) {}

// A failed subscription leaves no token and nothing stored.
void APNSController::statusHandler(const rt::EventPtr&) {}

// A failed upload is sent again at the next sign-in.
void APNSController::ignoreAnswer(const rt::EventPtr&) {}

} // namespace os::ui::APNS
