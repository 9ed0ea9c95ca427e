#pragma once

namespace os::ui::skin::flat {

void registerFlatClasses();

} // namespace os::ui::skin::flat
