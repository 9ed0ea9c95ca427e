#pragma once

namespace qiv::vesk::radio {

void registerRadioClasses();

} // namespace qiv::vesk::radio
