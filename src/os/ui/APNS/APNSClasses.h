#pragma once

namespace os::ui::APNS {

void registerAPNSClasses();

} // namespace os::ui::APNS
