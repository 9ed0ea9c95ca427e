#include "qiv/vesk/usercenter/vo/UserOperation.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace qiv::vesk::usercenter::vo {

RT_DEFINE_CLASS(UserOperation, "qiv.vesk.usercenter.vo::UserOperation", b)
{
    using C = UserOperation;
    b.base<rt::Object>()
        .field("contentId", &C::contentId)
        .field("readtitle", &C::readtitle)
        .field("operation", &C::operation)
        .field("operationTime", &C::operationTime)
        .field("userId", &C::userId)
        .field("icon", &C::icon)
        .field("readType", &C::readType)
        .field("readName", &C::readName);
}

rt::Value UserOperation::toPlainObject() const
{
    const auto plain = rt::PlainObject::create();
    const auto put = [&](const char* name, const QString& value) {
        if (!value.isNull())
            plain->set(QString::fromLatin1(name), rt::Value(value));
    };
    put("contentId", contentId);
    put("readtitle", readtitle);
    put("operation", operation);
    if (!operationTime.isNullish())
        plain->set(QStringLiteral("operationTime"), operationTime);
    put("userId", userId);
    put("icon", icon);
    put("readType", readType);
    put("readName", readName);
    return rt::Value(plain);
}

} // namespace qiv::vesk::usercenter::vo
