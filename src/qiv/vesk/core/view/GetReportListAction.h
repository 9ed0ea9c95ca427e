#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::core::view {

// Asks the report service for a list of listener reports: "getReportList" on
// "reportClientServiceRO", called with the items of the context array in
// order (the live room sends the programme id, its date text, 0 and 0). The
// reply, a list of report objects, is the "result" event's data.
class GetReportListAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("GetReportListAction");
    static inline const QString OPERATION = QStringLiteral("getReportList");
    static inline const QString DESTINATION = QStringLiteral("reportClientServiceRO");

    GetReportListAction();
};

using GetReportListActionPtr = std::shared_ptr<GetReportListAction>;

} // namespace qiv::vesk::core::view
