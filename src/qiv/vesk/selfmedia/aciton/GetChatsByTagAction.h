#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::selfmedia::aciton {

// The posts of one tag, called with [tag `ID`].
// Made with a new VeskChatClientService.
class GetChatsByTagAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getChatsByTagAction");
    static inline const QString OPERATION = QStringLiteral("getChatsByTag");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit GetChatsByTagAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                 const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::selfmedia::aciton
