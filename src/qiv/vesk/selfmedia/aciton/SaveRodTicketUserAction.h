#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::selfmedia::aciton {

// Enters the user for a post's ticket offer, called with the arguments the
// post page's layout sets; answers {`resCode`, `resMessage`}.
// Made with a service of its own on "veskChatClientServiceRO".
class SaveRodTicketUserAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("saveRodTicketUserAction");
    static inline const QString OPERATION = QStringLiteral("saveRodTicketUser");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit SaveRodTicketUserAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                     const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::selfmedia::aciton
