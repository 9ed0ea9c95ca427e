/*
 * Finds the push notifier for the running system and keeps it. A read through notifier() goes to
 * createNotifier(), which fetches the factory from the application context and passes it the
 * operating-system text. The context therefore has to hold "notificationFactory" before the first
 * read, unless setNotifier() has supplied a notifier.
 */
#include "os/kernel/notification/NotificationManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/Runtime.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/ioc/IApplicationContext.h"

namespace os::kernel::notification {

RT_DEFINE_CLASS(NotificationManager, "os.kernel.notification::NotificationManager", b)
{
    b.base<event::OnDemandEventDispatcher>().implements<INotificationManager>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(NotificationManager::getInstance()); });
}

std::shared_ptr<NotificationManager> NotificationManager::getInstance()
{
    static std::shared_ptr<NotificationManager> instance;
    if (!instance) {
        instance = rt::make<NotificationManager>();
        // Registers a function that drops the shared instance; after it has run, the next
        // getInstance() makes a new manager with no notifier.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

INotifierPtr NotificationManager::createNotifier()
{
    const auto factory = lang::Runtime::getInstance()
                             ->applicationContext()
                             ->getObject(QStringLiteral("notificationFactory"))
                             .as<lang::IFactory>();
    // The cast gives null for an object of another kind, which is raised here as an error instead
    // of being used below.
    if (!factory)
        throw rt::TypeError(QStringLiteral("The object \"notificationFactory\" is not a factory."));
    return factory->create({Kernel::os()}).as<INotifier>();
}

INotifierPtr NotificationManager::notifier()
{
    // A null result is not remembered as an answer, so the factory is asked again next time.
    if (!m_notifier)
        m_notifier = createNotifier();
    return m_notifier;
}

} // namespace os::kernel::notification
