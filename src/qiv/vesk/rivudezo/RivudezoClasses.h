/*
 * Declares the one call that registers this namespace's classes.
 */
#pragma once

namespace qiv::vesk::rivudezo {

void registerRivudezoClasses();

} // namespace qiv::vesk::rivudezo
