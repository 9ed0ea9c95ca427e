#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::selfmedia::aciton {

// Asks to join a circle, called with [person `id`, group `id`]; any answer
// means the request was filed, a fault that one is pending already.
// Made with a new SocialInviteClientService.
class AddSocialInviteInfo : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("addSocialInviteInfoAction");
    static inline const QString OPERATION = QStringLiteral("addSocialInviteInfo");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit AddSocialInviteInfo(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                                 const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::selfmedia::aciton
