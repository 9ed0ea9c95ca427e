#pragma once

namespace os::ui::action {

void registerActionClasses();

} // namespace os::ui::action
