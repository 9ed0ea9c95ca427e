#pragma once

#include "os/kernel/net/transport/IRemoteCallReceiver.h"
#include "rt/core/Object.h"

#include <QStringList>

namespace os::kernel::net {

// The one door through which the far end of a connection or a stream calls
// into the program. Only the names it is made with may pass (by default the
// streaming server's bandwidth check, "onBWCheck" and "onBWDone"); every
// other name is refused and logged, so a remote party can never reach the
// other methods of the answering object. The answering object is held weakly.
class RemoteCallGate : public rt::Object, public virtual transport::IRemoteCallReceiver {
    RT_OBJECT
public:
    static inline const QStringList ALLOWED = {QStringLiteral("onBWCheck"), QStringLiteral("onBWDone")};

    explicit RemoteCallGate(const rt::ObjectPtr& target = nullptr, QStringList allowed = ALLOWED);

    const QStringList& allowed() const { return m_allowed; }

    // Calls the method of that name on the answering object when it is
    // allowed; undefined for a refused or failed call.
    rt::Value receiveCall(const QString& name, const rt::ValueList& args) override;

private:
    std::weak_ptr<rt::Object> m_target;
    QStringList m_allowed;
};

using RemoteCallGatePtr = std::shared_ptr<RemoteCallGate>;

} // namespace os::kernel::net
