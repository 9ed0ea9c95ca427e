#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::selfmedia::aciton {

// One post by its id, called with [post `id`].
// Made with a new VeskChatClientService.
class GetChatInfoAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getChatInfoAction");
    static inline const QString OPERATION = QStringLiteral("getChatInfo");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit GetChatInfoAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                               const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::selfmedia::aciton
