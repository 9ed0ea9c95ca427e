#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::selfmedia::aciton {

// All circles, called with [filter, null, 0, 0]: the filter null for a
// guest, else {person: the signed-in person's id}; each group's `is_exist`
// tells whether that person is a member.
// Made with a new SocialGroupClientService.
class GetAllSocialGroup : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getAllSocialGroupAction");
    static inline const QString OPERATION = QStringLiteral("getAllSocialGroup");

    // The arguments are accepted for the callers that pass them, and ignored.
    explicit GetAllSocialGroup(const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null(),
                               const rt::Value& = rt::Value::null(), const rt::Value& = rt::Value::null());
};

} // namespace qiv::vesk::selfmedia::aciton
