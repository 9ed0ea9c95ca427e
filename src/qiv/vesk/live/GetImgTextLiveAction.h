#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::live {

// The image-and-text live items ({id, title, type}), called with [null, null, 0, 0].
class GetImgTextLiveAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getImgTextLiveAction");
    static inline const QString OPERATION = QStringLiteral("getImgTextLive");
    static inline const QString DESTINATION = QStringLiteral("topicClientServiceRO");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit GetImgTextLiveAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                  const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::live
