/*
 * Declares the call that registers the information classes with the runtime.
 */
#pragma once

namespace qiv::vesk::information {

void registerInformationClasses();

} // namespace qiv::vesk::information
