/*
 * Makes the record of one action on a content item and publishes its fields by name. of() copies
 * what the item offers, takes the rest from its arguments and fills a new record through the
 * setters.
 */
#include "qiv/vesk/usercenter/vo/UserOperation.h"

#include "rt/core/Class.h"
#include "rt/dates/Date.h"

namespace qiv::vesk::usercenter::vo {

RT_DEFINE_CLASS(UserOperation, "qiv.vesk.usercenter.vo::UserOperation", b)
{
    using C = UserOperation;
    // These names are what the server reads and what the setters announce in change(), so a
    // spelling such as `readtitle` must stay the same in both places.
    b.base<rt::EventDispatcher>()
        .property("icon", &C::icon, &C::setIcon)
        .property("readType", &C::readType, &C::setReadType)
        .property("readName", &C::readName, &C::setReadName)
        .property("readtitle", &C::readtitle, &C::setReadtitle)
        .property("catalogId", &C::catalogId, &C::setCatalogId)
        .property("contentId", &C::contentId, &C::setContentId)
        .property("id", &C::id, &C::setId)
        .property("userId", &C::userId, &C::setUserId)
        .property("operation", &C::operation, &C::setOperation)
        .property("operationTime", &C::operationTime, &C::setOperationTime);
}

std::shared_ptr<UserOperation> UserOperation::of(const rt::Value& item, const QString& operation, const Kind& kind,
                                                 const QString& userId)
{
    // A missing or null field becomes an empty string, as does any field when `item` is no object.
    const auto text = [&](const QString& name) {
        const rt::Value value = item.isObject() ? item.get(name) : rt::Value();
        return value.isNullish() ? QString() : value.toString();
    };
    auto record = rt::make<UserOperation>();
    // The item's `id` becomes the record's `contentId`: an item "17" gives `contentId` "17", while
    // the record's own `id` stays empty.
    record->setContentId(text(QStringLiteral("id")));
    record->setReadtitle(text(QStringLiteral("title")));
    record->setOperation(operation);
    // Without the stamp the time keeps its initial null.
    if (kind.stamped)
        record->setOperationTime(rt::Value(rt::Date::create()));
    record->setUserId(userId.isEmpty() ? GUEST : userId);
    record->setIcon(text(kind.iconField));
    record->setReadType(kind.readType);
    record->setReadName(kind.readName);
    return record;
}

} // namespace qiv::vesk::usercenter::vo
