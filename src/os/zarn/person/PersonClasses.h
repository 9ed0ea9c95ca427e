#pragma once

namespace os::zarn::person {

void registerPersonClasses();

} // namespace os::zarn::person
