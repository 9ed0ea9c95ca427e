#pragma once

#include "os/ui/rpc/Operation.h"

namespace os::ui::rpc::remoting {

// An operation sent to the server: each execution clears the remoting
// client's id and sends one request with the operation's arguments through
// its service's remote object. The request under way holds the operation
// until it is answered with "result" or "fault".
class RemoteOperation : public Operation {
    RT_OBJECT
public:
    explicit RemoteOperation(const IServicePtr& service = nullptr, const QString& name = QString(),
                             const rt::Value& context = rt::Value::null(), const rt::Value& owner = rt::Value::null());
    ~RemoteOperation() override;

    rt::Value handle(const rt::EventPtr& event) override;
};

} // namespace os::ui::rpc::remoting
