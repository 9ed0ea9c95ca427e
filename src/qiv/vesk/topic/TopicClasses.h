#pragma once

namespace qiv::vesk::topic {

void registerTopicClasses();

} // namespace qiv::vesk::topic
