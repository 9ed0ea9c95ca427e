#pragma once

namespace qiv::vesk::home {

void registerHomeClasses();

} // namespace qiv::vesk::home
