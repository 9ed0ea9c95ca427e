#pragma once

#include "os/ui/Surface.h"

namespace os::ui {

// The name under which the application's own code reaches the facade of
// Surface; it adds nothing.
class Ui : public Surface {
public:
    Ui() = delete;
};

} // namespace os::ui
