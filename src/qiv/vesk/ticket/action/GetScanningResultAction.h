#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::ticket::action {

// The scan state of the entry code on show, called with [its `id`];
// answered as one ScanningResult.
// Made with a service of its own on "ticketV3ClientServiceRO".
class GetScanningResultAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getScanningResultAction");
    static inline const QString OPERATION = QStringLiteral("getScanningResult");

    GetScanningResultAction();
};

} // namespace qiv::vesk::ticket::action
