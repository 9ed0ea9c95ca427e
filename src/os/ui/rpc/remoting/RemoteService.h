/*
 * Declares the service kind that differs from its base in two points only: the type its
 * constructor sets and the factory that makes its operations.
 */
#pragma once

#include "os/ui/rpc/Service.h"

namespace os::ui::rpc::remoting {

// A service whose every operation goes to the server.
class RemoteService : public Service {
    RT_OBJECT
public:
    explicit RemoteService(const QString& name = QString(), const rt::Value& owner = rt::Value::null(),
                           const rt::Value& local = rt::Value::null());
    ~RemoteService() override;

    IOperationPtr createOperation(const QString& name, const rt::Value& context = rt::Value::null(),
                                  const rt::Value& owner = rt::Value::null()) override;
};

} // namespace os::ui::rpc::remoting
