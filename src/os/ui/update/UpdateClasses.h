#pragma once

namespace os::ui::update {

void registerUpdateClasses();

} // namespace os::ui::update
