/*
 * Gives server records observable fields. Each setter in the header ends in one of the change
 * overloads here, chosen by the field's type, and each overload hands the field, the new value and
 * the property name to the property notifier. The overloads differ in the equality they ask for.
 */
#include "os/ui/collaboration/vo/BaseDaoModelVO.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"

namespace os::ui::collaboration::vo {

RT_DEFINE_CLASS(BaseDaoModelVO, "os.ui.collaboration.vo::BaseDaoModelVO", b)
{
    // Dynamic, so a record can also carry properties that are not declared below.
    b.base<rt::EventDispatcher>()
        .dynamic()
        .property("deleted", &BaseDaoModelVO::deleted, &BaseDaoModelVO::setDeleted)
        .property("id", &BaseDaoModelVO::id, &BaseDaoModelVO::setId)
        .property("updateTime", &BaseDaoModelVO::updateTime, &BaseDaoModelVO::setUpdateTime)
        .property("createTime", &BaseDaoModelVO::createTime, &BaseDaoModelVO::setCreateTime)
        .property("createUser", &BaseDaoModelVO::createUser, &BaseDaoModelVO::setCreateUser)
        .property("updateUser", &BaseDaoModelVO::updateUser, &BaseDaoModelVO::setUpdateUser);
}

BaseDaoModelVO::BaseDaoModelVO() = default;
BaseDaoModelVO::~BaseDaoModelVO() = default;

void BaseDaoModelVO::change(QString& field, const QString& value, QStringView name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(), rt::PropertyNotifier::Equality::Native);
}

void BaseDaoModelVO::change(rt::Value& field, const rt::Value& value, QStringView name)
{
    // Strict, because a Value can hold different types: the number 1 and the text "1" count as
    // different here.
    rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(), rt::PropertyNotifier::Equality::Strict);
}

// No field of this class is an int; being protected, the overload lets a derived record announce
// its own int fields in the same way.
void BaseDaoModelVO::change(int& field, int value, QStringView name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(), rt::PropertyNotifier::Equality::Native);
}

} // namespace os::ui::collaboration::vo
