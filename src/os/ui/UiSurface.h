#pragma once

#include "os/kernel/core/ISurface.h"

namespace os::ui {

// What the kernel reads of the user-interface layer: the toolkit's
// top-level application, the screen it fills, and the application
// controller (its kernel services), each looked up at every call. The
// application controller installs it at its construction.
class UiSurface final : public kernel::core::ISurface {
public:
    rt::ObjectPtr application() const override;
    QSizeF applicationScreenSize() const override;
    kernel::core::IApplicationServicesPtr applicationController() const override;
};

} // namespace os::ui
