#pragma once

namespace qiv::vesk::ticket {

void registerTicketClasses();

} // namespace qiv::vesk::ticket
