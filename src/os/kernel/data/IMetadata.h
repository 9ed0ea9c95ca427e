#pragma once

#include "os/kernel/data/IData.h"

namespace os::kernel::data {

// The marker of records that describe other records (types, action
// metadata, metamodels).
class IMetadata : public virtual IData {
    RT_INTERFACE
};

} // namespace os::kernel::data
