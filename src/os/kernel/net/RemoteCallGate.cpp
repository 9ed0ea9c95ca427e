/*
 * Checks the name of an incoming remote call against a list fixed at construction, and only a name
 * on it becomes a method call on the target. A refused name, a target that is gone and a thrown
 * rt::Error give the caller the same undefined value, but just the first and the last leave a
 * warning.
 */
#include "os/kernel/net/RemoteCallGate.h"

#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace os::kernel::net {

namespace {
const rt::Logger& log()
{
    static const rt::Logger logger(QStringLiteral("RemoteCallGate"));
    return logger;
}
} // namespace

RT_DEFINE_CLASS(RemoteCallGate, "os.kernel.net::RemoteCallGate", b)
{
    b.base<rt::Object>().implements<transport::IRemoteCallReceiver>().noFactory();
}

RemoteCallGate::RemoteCallGate(const rt::ObjectPtr& target, QStringList allowed)
    : m_target(target), m_allowed(std::move(allowed))
{
}

rt::Value RemoteCallGate::receiveCall(const QString& name, const rt::ValueList& args)
{
    // Only the name is logged: the arguments come from outside.
    if (!m_allowed.contains(name)) {
        log().warn(QStringLiteral("Refused remote call: {0} ({1} argument(s))"), name.left(64),
                   static_cast<int>(args.size()));
        return {};
    }
    // The lock holds the target until the call returns, even if the called method drops its last
    // other owner.
    const rt::ObjectPtr target = m_target.lock();
    if (!target)
        return {};
    try {
        return target->invokeMethod(name, args);
    } catch (const rt::Error& error) {
        log().warn(QStringLiteral("Remote call {0} failed: {1}"), name, error.message());
        return {};
    }
}

} // namespace os::kernel::net
