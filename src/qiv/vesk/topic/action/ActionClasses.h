/*
 * Declares the one call that registers the topic action classes.
 */
#pragma once

namespace qiv::vesk::topic::action {

void registerActionClasses();

} // namespace qiv::vesk::topic::action
