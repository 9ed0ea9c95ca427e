#pragma once

namespace rt {

void registerNotificationsClasses();

} // namespace rt
