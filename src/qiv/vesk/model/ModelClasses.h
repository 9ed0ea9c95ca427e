#pragma once

namespace qiv::vesk::model {

void registerModelClasses();

} // namespace qiv::vesk::model
