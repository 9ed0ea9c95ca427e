#pragma once

#include "rt/core/Object.h"

namespace os::mobile::application {

// The type the mobile controller names as its class loader. Nothing in the
// system reads a class loader beyond passing it on, so it holds nothing.
class MobileApplicationClassLoader : public rt::Object {
    RT_OBJECT
public:
    MobileApplicationClassLoader();
    ~MobileApplicationClassLoader() override;
};

} // namespace os::mobile::application
