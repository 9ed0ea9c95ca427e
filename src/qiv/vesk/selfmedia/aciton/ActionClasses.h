/*
 * Declares the call that registers this namespace's eight action classes.
 */
#pragma once

namespace qiv::vesk::selfmedia::aciton {

void registerActionClasses();

} // namespace qiv::vesk::selfmedia::aciton
