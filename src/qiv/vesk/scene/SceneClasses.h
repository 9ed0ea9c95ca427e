#pragma once

namespace qiv::vesk::scene {

void registerSceneClasses();

} // namespace qiv::vesk::scene
