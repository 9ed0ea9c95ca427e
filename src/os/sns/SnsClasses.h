#pragma once

namespace os::sns {

// The sharing layer's classes, with the layers it stands on.
void registerSnsClasses();

} // namespace os::sns
