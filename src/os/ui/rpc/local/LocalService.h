#pragma once

#include "os/ui/rpc/Service.h"

namespace os::ui::rpc::local {

// A service whose every operation is answered by its local service object.
class LocalService : public Service {
    RT_OBJECT
public:
    explicit LocalService(const QString& name = QString(), const rt::Value& owner = rt::Value::null(),
                          const rt::Value& local = rt::Value::null());
    ~LocalService() override;

    IOperationPtr createOperation(const QString& name, const rt::Value& context = rt::Value::null(),
                                  const rt::Value& owner = rt::Value::null()) override;
};

} // namespace os::ui::rpc::local
