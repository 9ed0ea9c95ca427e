#pragma once

#include "os/ui/rpc/Service.h"

namespace os::zarn::person {

// The service of the destination "personServiceRO": persons, and the
// records of sign-in, sign-out and application start.
class PersonService : public ui::rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("personServiceRO");

    explicit PersonService(const rt::Value& owner = rt::Value::null(), const rt::Value& local = rt::Value::null(),
                           const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

using PersonServicePtr = std::shared_ptr<PersonService>;

} // namespace os::zarn::person
