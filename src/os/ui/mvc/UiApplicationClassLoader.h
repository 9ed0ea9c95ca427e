#pragma once

#include "rt/core/Object.h"

namespace os::ui::mvc {

// The class the user-interface controller names as its class loader. Nothing
// in the system loads classes through it: the shell only stores and forwards
// the value, so it is a registered placeholder with no behaviour.
class UiApplicationClassLoader : public rt::Object {
    RT_OBJECT
public:
    UiApplicationClassLoader();
    ~UiApplicationClassLoader() override;
};

} // namespace os::ui::mvc
