#pragma once

namespace os::zarn::share {

void registerShareClasses();

} // namespace os::zarn::share
