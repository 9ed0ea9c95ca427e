#pragma once

#include "os/kernel/core/IApplicationServices.h"
#include "rt/core/Object.h"

#include <QSizeF>

#include <memory>

namespace os::kernel::core {

// What the kernel reads of the application layer, whose facade extends
// Kernel: the toolkit's top-level application and the application
// controller. The application layer
// installs its implementation with Core::setSurface() at start-up; until then
// the kernel runs without an application (headless).
class ISurface {
public:
    virtual ~ISurface() = default;

    // The top-level application object; null before it exists.
    virtual rt::ObjectPtr application() const = 0;
    // The size of the screen area that the toolkit reports for the top-level
    // application, in pixels; an invalid size before it exists.
    virtual QSizeF applicationScreenSize() const = 0;
    // The process-wide application controller; null while there is none
    // (headless runs and tests that install no controller).
    virtual IApplicationServicesPtr applicationController() const = 0;
};

using ISurfacePtr = std::shared_ptr<ISurface>;

} // namespace os::kernel::core
