/*
 * Declares the call that registers this namespace's classes with the runtime.
 */
#pragma once

namespace qiv::vesk::broadcast {

void registerBroadcastClasses();

} // namespace qiv::vesk::broadcast
