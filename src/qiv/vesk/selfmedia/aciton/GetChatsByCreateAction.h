#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::selfmedia::aciton {

// The posts of one author, called with [post `creator`].
// Made with a new VeskChatClientService.
class GetChatsByCreateAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getChatsByCreateAction");
    static inline const QString OPERATION = QStringLiteral("getChatsByCreate");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit GetChatsByCreateAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                    const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::selfmedia::aciton
