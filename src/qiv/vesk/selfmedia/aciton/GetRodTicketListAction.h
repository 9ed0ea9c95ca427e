#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::selfmedia::aciton {

// The ticket offers of a post, called with [post `id`]; empty or null when
// it offers none.
// Made with a service of its own on "veskChatClientServiceRO".
class GetRodTicketListAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("GetRodTicketListAction");
    static inline const QString OPERATION = QStringLiteral("getRodTicketList");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit GetRodTicketListAction(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                    const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::selfmedia::aciton
