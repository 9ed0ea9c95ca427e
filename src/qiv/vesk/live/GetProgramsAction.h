#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::live {

// The programme map of the days around today (day name -> programmes), called with
// [filter, options, offset, page size].
class GetProgramsAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getProgramsAction");
    static inline const QString OPERATION = QStringLiteral("getPrograms");
    static inline const QString DESTINATION = QStringLiteral("veskProgramClientServiceRO");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit GetProgramsAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                               const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::live
