#include "os/zarn/person/vo/VoClasses.h"

#include "os/zarn/person/vo/TbPersonVO.h"
#include "os/zarn/person/vo/UserRecordVO.h"
#include "rt/core/Class.h"

namespace os::zarn::person::vo {

RT_DEFINE_CLASS(TbPersonVO, "os.zarn.person.vo::TbPersonVO", b)
{
    b.base<rt::Object>()
        .dynamic()
        .property("id", &TbPersonVO::id, &TbPersonVO::setId)
        .property("owner", &TbPersonVO::owner, &TbPersonVO::setOwner)
        .property("notity", &TbPersonVO::notity, &TbPersonVO::setNotity)
        .property("name", &TbPersonVO::name, &TbPersonVO::setName)
        .property("icon", &TbPersonVO::icon, &TbPersonVO::setIcon);
}

RT_DEFINE_CLASS(UserRecordVO, "os.zarn.person.vo::UserRecordVO", b)
{
    b.base<rt::Object>()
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
    registry.registerClassAlias(QStringLiteral("os.zarn.person.vo.TbPersonVO"), TbPersonVO::staticClass());
    registry.registerClassAlias(QStringLiteral("os.zarn.person.vo.UserRecordVO"), UserRecordVO::staticClass());
}

} // namespace os::zarn::person::vo
