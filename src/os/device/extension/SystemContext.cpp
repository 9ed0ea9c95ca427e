/*
 * Turns each operation into one native call through the inherited call helpers, which differ only
 * in how the answer is read: raw, as text, as a truth value or as an integer. Only open() prepares
 * its input, folding the target and its data into a single address with addressOf() before the
 * call. The class keeps no state of its own besides the shared instance.
 */
#include "os/device/extension/SystemContext.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/net/SystemUrlOpener.h"

namespace os::device::extension {

RT_DEFINE_CLASS(SystemContext, "os.device.extension::SystemContext", b)
{
    using rt::argumentOr;
    // "open" is bound through a lambda because a method pointer does not carry C++ default
    // arguments; argumentOr puts null in place of those a caller left out.
    b.base<NativeExtensionContext>()
        .implements<kernel::extension::ISystemContext>()
        .method("open",
                [](SystemContext& c, const rt::ValueList& a) {
                    return c.open(argumentOr(a, 0), argumentOr(a, 1, rt::Value::null()),
                                  argumentOr(a, 2, rt::Value::null()), argumentOr(a, 3, rt::Value::null()));
                })
        .method("getUdid", &SystemContext::getUdid);
}

SystemContext::SystemContext() : NativeExtensionContext(EXTENSION, SYSTEM) {}

std::shared_ptr<SystemContext> SystemContext::instance()
{
    static std::shared_ptr<SystemContext> shared;
    if (!shared) {
        shared = rt::make<SystemContext>();
        // The registered reset drops this pointer, so a later instance() call makes a new object
        // and registers again.
        rt::Singletons::onCreated([] { shared.reset(); });
    }
    return shared;
}

QString SystemContext::addressOf(const rt::Value& target, const rt::Value& data)
{
    QList<std::pair<QString, QString>> variables;
    if (data.isObject())
        for (const QString& name : data.objectPtr()->keys())
            variables.append({name, data.get(name).toString()});
    const QString address = target.toString();
    // An object without members is settled here: "app:x" gives "app:x?", and "app:x?a=1" gives
    // "app:x?a=1&". Data that is no object goes on with an empty list instead.
    if (data.isObject() && variables.isEmpty())
        return address + (address.contains(u'?') ? u'&' : u'?');
    return rt::SystemUrlOpener::addressWithQuery(address, variables);
}

rt::Value SystemContext::open(const rt::Value& target, const rt::Value& data, const rt::Value& context,
                              const rt::Value& home)
{
    Q_UNUSED(context);
    Q_UNUSED(home);
    return call(QStringLiteral("open"), {addressOf(target, data)});
}

rt::Value SystemContext::close(const rt::Value& target, bool force)
{
    return call(QStringLiteral("close"), {target, force});
}

QString SystemContext::getUdid()
{
    return callText(QStringLiteral("getUdid"));
}

bool SystemContext::scheduleLocalNotification(const QString& text, double time)
{
    return callTruth(QStringLiteral("scheduleLocalNotification"), {text, time});
}

bool SystemContext::presentLocalNotificationNow(const QString& text)
{
    return callTruth(QStringLiteral("presentLocalNotificationNow"), {text});
}

bool SystemContext::cancelAllLocalNotifications()
{
    return callTruth(QStringLiteral("cancelAllLocalNotifications"));
}

int SystemContext::getApplicationIconBadgeNumber()
{
    return callInteger(QStringLiteral("getApplicationIconBadgeNumber"));
}

bool SystemContext::setApplicationIconBadgeNumber(int number, bool flag)
{
    return callTruth(QStringLiteral("setApplicationIconBadgeNumber"), {number, flag});
}

} // namespace os::device::extension
