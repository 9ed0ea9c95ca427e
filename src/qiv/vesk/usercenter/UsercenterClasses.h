/*
 * Declares the one call that registers the user centre's classes.
 */
#pragma once

namespace qiv::vesk::usercenter {

void registerUsercenterClasses();

} // namespace qiv::vesk::usercenter
