#pragma once

#include <QString>

namespace qiv::vesk::ticket::action {

// The e-ticket holder's destination, which every ticket action calls.
inline const QString DESTINATION = QStringLiteral("ticketV3ClientServiceRO");

void registerActionClasses();

} // namespace qiv::vesk::ticket::action
