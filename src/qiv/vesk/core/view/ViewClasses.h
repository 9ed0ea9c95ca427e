/*
 * Declares the call that registers this namespace's view classes.
 */
#pragma once

namespace qiv::vesk::core::view {

void registerViewClasses();

} // namespace qiv::vesk::core::view
