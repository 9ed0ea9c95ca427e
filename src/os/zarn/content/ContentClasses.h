#pragma once

namespace os::zarn::content {

void registerContentClasses();

} // namespace os::zarn::content
