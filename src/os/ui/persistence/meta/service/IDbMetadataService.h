#pragma once

#include "os/ui/rpc/IService.h"

namespace os::ui::persistence::meta::service {

// The client side of the server's database-metadata service.
class IDbMetadataService : public virtual rpc::IService {
    RT_INTERFACE
};

} // namespace os::ui::persistence::meta::service
