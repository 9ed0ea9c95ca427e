#pragma once

namespace os::ui::person {

void registerPersonClasses();

} // namespace os::ui::person
