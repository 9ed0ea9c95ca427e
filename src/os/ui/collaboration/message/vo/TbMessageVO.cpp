/*
 * Holds the state of one inbox entry and announces its changes. The setters funnel into
 * PropertyNotifier, which compares the new value with the stored one under a rule chosen by field
 * type. Two values are derived: the badge text follows from a changed unread count, and the
 * conversation record is looked up in the group or address book models from `type` and
 * `destination`, then cached on first read.
 */
#include "os/ui/collaboration/message/vo/TbMessageVO.h"

#include "os/ui/collaboration/contacts/AddressBookModel.h"
#include "os/ui/collaboration/contacts/GroupModel.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"

namespace os::ui::collaboration::message::vo {

RT_DEFINE_CLASS(TbMessageVO, "os.ui.collaboration.message.vo::TbMessageVO", b)
{
    // Access by name runs through the same getters and setters as C++ callers, so reading
    // "objInfo" by name also derives and caches the record. Each name must match the one its
    // setter announces, or listeners would hear of a property that cannot be read back.
    b.base<rt::EventDispatcher>()
        .dynamic()
        .property("messages", &TbMessageVO::messages, &TbMessageVO::setMessages)
        .property("id", &TbMessageVO::id, &TbMessageVO::setId)
        .property("client", &TbMessageVO::client, &TbMessageVO::setClient)
        .property("destination", &TbMessageVO::destination, &TbMessageVO::setDestination)
        .property("name", &TbMessageVO::name, &TbMessageVO::setName)
        .property("label", &TbMessageVO::label, &TbMessageVO::setLabel)
        .property("domain", &TbMessageVO::domain, &TbMessageVO::setDomain)
        .property("content", &TbMessageVO::content, &TbMessageVO::setContent)
        .property("type", &TbMessageVO::type, &TbMessageVO::setType)
        .property("uri", &TbMessageVO::uri, &TbMessageVO::setUri)
        .property("data", &TbMessageVO::data, &TbMessageVO::setData)
        .property("received", &TbMessageVO::received, &TbMessageVO::setReceived)
        .property("icon", &TbMessageVO::icon, &TbMessageVO::setIcon)
        .property("state", &TbMessageVO::state, &TbMessageVO::setState)
        .property("contentType", &TbMessageVO::contentType, &TbMessageVO::setContentType)
        .property("owner", &TbMessageVO::owner, &TbMessageVO::setOwner)
        .property("lastMessageId", &TbMessageVO::lastMessageId, &TbMessageVO::setLastMessageId)
        .property("receiveDate", &TbMessageVO::receiveDate, &TbMessageVO::setReceiveDate)
        .property("sendDate", &TbMessageVO::sendDate, &TbMessageVO::setSendDate)
        .property("unreadCount", &TbMessageVO::unreadCount, &TbMessageVO::setUnreadCount)
        .property("sendTimestamp", &TbMessageVO::sendTimestamp, &TbMessageVO::setSendTimestamp)
        .property("unreadCountLabel", &TbMessageVO::unreadCountLabel, &TbMessageVO::setUnreadCountLabel)
        .property("objInfo", &TbMessageVO::objInfo, &TbMessageVO::setObjInfo)
        .method("getObjInfo", &TbMessageVO::getObjInfo);
}

TbMessageVO::TbMessageVO() = default;
TbMessageVO::~TbMessageVO() = default;

// Text fields use the Native comparison and Value fields, in the overload below, the Strict one.
// `name` is the property name that goes out with the change.
void TbMessageVO::change(QString& field, const QString& value, QStringView name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(), rt::PropertyNotifier::Equality::Native);
}

void TbMessageVO::change(rt::Value& field, const rt::Value& value, QStringView name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(), rt::PropertyNotifier::Equality::Strict);
}

// The label is touched only after a real change of the count, so writing the same count again
// leaves a label set by hand in place. The count is stored before the label is built: 99 gives
// "99", 100 gives "99+".
void TbMessageVO::setUnreadCount(int value)
{
    if (!rt::PropertyNotifier::propertyChange(*this, m_unreadCount, value, QStringLiteral("unreadCount")))
        return;
    setUnreadCountLabel(value <= 99 ? QString::number(value) : QStringLiteral("99+"));
}

void TbMessageVO::setSendTimestamp(double value)
{
    // NaN is unequal to itself under plain floating-point comparison, so a repeated NaN would
    // count as a change on every write; this rule treats the two as equal.
    rt::PropertyNotifier::propertyChange(*this, m_sendTimestamp, value, QStringLiteral("sendTimestamp"),
                                         rt::PropertyNotifier::Equality::NativeNaNEqual);
}

rt::Value TbMessageVO::objInfo() const
{
    // Filling the cache from a const getter is why the field is mutable, and it announces nothing.
    // Later changes to `type`, `destination` or `name` do not reset it; writing null through
    // setObjInfo() makes the next read derive it again.
    if (m_objInfo.isNullish())
        m_objInfo = getObjInfo();
    return m_objInfo;
}

// Bypasses the cache in both directions: it neither reads nor stores m_objInfo. A group or person
// that the models do not hold falls through to the plain record at the end.
rt::Value TbMessageVO::getObjInfo() const
{
    if (m_type == QStringLiteral("groupChat")) {
        if (const auto group = contacts::GroupModel::getInstance()->getGroupById(m_destination))
            return group->toValue();
    } else if (m_type == QStringLiteral("personalChat")) {
        const auto book = contacts::AddressBookModel::getInstance();
        // The directory is asked only when the user's own contacts have no match, so a contact
        // wins where both hold the id.
        auto person = book->getUserContact(m_destination);
        if (!person)
            person = book->getEnterpriseContact(m_destination);
        if (person)
            return person->toValue();
    }
    // Keeps an unset string as null in the record; an empty but set string stays a string.
    const auto text = [](const QString& s) { return s.isNull() ? rt::Value::null() : rt::Value(s); };
    auto record = rt::PlainObject::create({{QStringLiteral("id"), text(m_destination)},
                                           {QStringLiteral("name"), text(m_name)},
                                           {QStringLiteral("type"), text(m_type)}});
    // A group or personal chat gets here only when its lookup failed, and its record then carries
    // no "icon" key at all.
    if (m_type != QStringLiteral("groupChat") && m_type != QStringLiteral("personalChat"))
        record->set(QStringLiteral("icon"), text(m_icon));
    return rt::Value(record);
}

} // namespace os::ui::collaboration::message::vo
