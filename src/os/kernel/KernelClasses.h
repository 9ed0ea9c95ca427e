#pragma once

namespace os::kernel {

// Registers the kernel's classes (and the runtime collections they use) with
// the class registry, so that they can be found and created by name. Called
// once at start-up; later packages add their classes here.
void registerKernelClasses();

} // namespace os::kernel
