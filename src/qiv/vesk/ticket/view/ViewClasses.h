#pragma once

namespace qiv::vesk::ticket::view {

// Registers the ticket screens and their rows.
void registerViewClasses();

} // namespace qiv::vesk::ticket::view
