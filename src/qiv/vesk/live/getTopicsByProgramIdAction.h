#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::live {

// The topics of one programme, the one covered now first, called with
// [programme id].
class getTopicsByProgramIdAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getTopicsByProgramIdAction");
    static inline const QString OPERATION = QStringLiteral("getTopicsByProgramId");
    static inline const QString DESTINATION = QStringLiteral("veskProgramClientServiceRO");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit getTopicsByProgramIdAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                        const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::live
