#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::live {

// The listener reports of one programme, newest first, called with
// [programme id, programme date, 0, 0].
class getReportListAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getReportListAction");
    static inline const QString OPERATION = QStringLiteral("getReportList");
    static inline const QString DESTINATION = QStringLiteral("reportClientServiceRO");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit getReportListAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                 const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::live
