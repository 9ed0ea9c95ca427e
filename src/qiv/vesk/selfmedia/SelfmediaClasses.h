/*
 * Declares the one call that registers the chat channel's classes, actions included.
 */
#pragma once

namespace qiv::vesk::selfmedia {

void registerSelfmediaClasses();

} // namespace qiv::vesk::selfmedia
