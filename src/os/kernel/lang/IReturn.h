#pragma once

#include "os/kernel/lang/IMetaValue.h"

namespace os::kernel::lang {

// The result an action describes.
class IReturn : public virtual IMetaValue {
    RT_INTERFACE
};

using IReturnPtr = std::shared_ptr<IReturn>;

} // namespace os::kernel::lang
