/*
 * Fixes the destination name of an rpc service, so that callers choose only the operation when
 * they invoke it. The three constructor values go on to Service unchanged; GroupModel and
 * GetGroupAction leave them all null.
 */
#pragma once

#include "os/ui/rpc/Service.h"

namespace os::ui::collaboration::contacts {

// The service of the destination "socialGroupCommonServiceRO": the social groups.
class PersonGroupService : public rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("socialGroupCommonServiceRO");

    explicit PersonGroupService(const rt::Value& owner = rt::Value::null(), const rt::Value& local = rt::Value::null(),
                                const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

using PersonGroupServicePtr = std::shared_ptr<PersonGroupService>;

} // namespace os::ui::collaboration::contacts
