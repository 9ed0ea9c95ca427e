/*
 * Makes the person record's two added properties reachable by name beside the inherited ones;
 * dynamic() also admits properties that are not declared.
 */
#include "os/zarn/person/vo/TbPersonVO.h"

#include "rt/core/Class.h"

namespace os::zarn::person::vo {

RT_DEFINE_CLASS(TbPersonVO, "os.zarn.person.vo::TbPersonVO", b)
{
    b.base<ui::person::vo::TbPersonVO>()
        .dynamic()
        .property("birthday", &TbPersonVO::birthday, &TbPersonVO::setBirthday)
        .property("notity", &TbPersonVO::notity, &TbPersonVO::setNotity);
}

TbPersonVO::TbPersonVO() = default;
TbPersonVO::~TbPersonVO() = default;

} // namespace os::zarn::person::vo
