#pragma once

namespace qiv::vesk::live {

void registerLiveClasses();

} // namespace qiv::vesk::live
