#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::ticket::action {

// The entry codes of one screening, called with [`MOVIE_ID`, `OWNER`];
// answered as ScanningResult records.
// Made with a service of its own on "ticketV3ClientServiceRO".
class GetQrCodeListAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getQrCodeListAction");
    static inline const QString OPERATION = QStringLiteral("getQrCodeList");

    GetQrCodeListAction();
};

} // namespace qiv::vesk::ticket::action
