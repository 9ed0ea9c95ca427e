/*
 * Registers the person records with the runtime, first as classes and then under the alias names
 * used on the wire.
 */
#include "os/zarn/person/vo/VoClasses.h"

#include "os/zarn/person/vo/TbPersonVO.h"
#include "os/zarn/person/vo/UserRecordVO.h"
#include "rt/core/Class.h"

namespace os::zarn::person::vo {

// Defined here because UserRecordVO is otherwise written entirely in its header.
RT_DEFINE_CLASS(UserRecordVO, "os.zarn.person.vo::UserRecordVO", b)
{
    b.base<rt::EventDispatcher>()
        .property("id", &UserRecordVO::id, &UserRecordVO::setId)
        .property("actionTime", &UserRecordVO::actionTime, &UserRecordVO::setActionTime)
        .property("action", &UserRecordVO::action, &UserRecordVO::setAction)
        .property("userId", &UserRecordVO::userId, &UserRecordVO::setUserId)
        .property("userIp", &UserRecordVO::userIp, &UserRecordVO::setUserIp)
        .property("device", &UserRecordVO::device, &UserRecordVO::setDevice)
        .property("deviceToken", &UserRecordVO::deviceToken, &UserRecordVO::setDeviceToken);
}

void registerVoClasses()
{
    rt::registerClasses<TbPersonVO, UserRecordVO>();
    rt::ClassRegistry& registry = rt::ClassRegistry::instance();
    // An alias is a separate name from the class name: it has a dot before the last part where the
    // class name has "::". It must match the server's spelling exactly, or records will not map to
    // the class.
    registry.registerClassAlias(QStringLiteral("os.zarn.person.vo.TbPersonVO"), TbPersonVO::staticClass());
    registry.registerClassAlias(QStringLiteral("os.zarn.person.vo.UserRecordVO"), UserRecordVO::staticClass());
}

} // namespace os::zarn::person::vo
