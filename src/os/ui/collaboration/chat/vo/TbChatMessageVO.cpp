/*
 * Implements how a chat message record reports changes, and the values worked out on request. Text
 * setters reach the property notifier through change(), while the record, time and flag setters
 * call it directly, each with its property's name. The send and play states take another road,
 * changeAs(), which raises a plain event of its own type. sendTimeMs() and getIcon() change
 * nothing: one converts the stored time, the other looks outside the record, at the running
 * application.
 */
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"

#include "os/ui/person/IPerson.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/core/Application.h"

#include <QUuid>

namespace os::ui::collaboration::chat::vo {

RT_DEFINE_CLASS(TbChatMessageVO, "os.ui.collaboration.chat.vo::TbChatMessageVO", b)
{
    // `icon` and `getIcon` stand side by side but are unrelated: the property is the message's own
    // field, the method reads the signed-in person and ignores that field.
    b.base<rt::EventDispatcher>()
        .dynamic()
        .property("person", &TbChatMessageVO::person, &TbChatMessageVO::setPerson)
        .property("group", &TbChatMessageVO::group, &TbChatMessageVO::setGroup)
        .property("id", &TbChatMessageVO::id, &TbChatMessageVO::setId)
        .property("client", &TbChatMessageVO::client, &TbChatMessageVO::setClient)
        .property("content", &TbChatMessageVO::content, &TbChatMessageVO::setContent)
        .property("destination", &TbChatMessageVO::destination, &TbChatMessageVO::setDestination)
        .property("groupId", &TbChatMessageVO::groupId, &TbChatMessageVO::setGroupId)
        .property("name", &TbChatMessageVO::name, &TbChatMessageVO::setName)
        .property("state", &TbChatMessageVO::state, &TbChatMessageVO::setState)
        .property("type", &TbChatMessageVO::type, &TbChatMessageVO::setType)
        .property("contentURL", &TbChatMessageVO::contentURL, &TbChatMessageVO::setContentURL)
        .property("localURL", &TbChatMessageVO::localURL, &TbChatMessageVO::setLocalURL)
        .property("owner", &TbChatMessageVO::owner, &TbChatMessageVO::setOwner)
        .property("contentType", &TbChatMessageVO::contentType, &TbChatMessageVO::setContentType)
        .property("label", &TbChatMessageVO::label, &TbChatMessageVO::setLabel)
        .property("icon", &TbChatMessageVO::icon, &TbChatMessageVO::setIcon)
        .property("deleted", &TbChatMessageVO::deleted, &TbChatMessageVO::setDeleted)
        .property("sendTime", &TbChatMessageVO::sendTime, &TbChatMessageVO::setSendTime)
        .property("showDate", &TbChatMessageVO::showDate, &TbChatMessageVO::setShowDate)
        .property("selected", &TbChatMessageVO::selected, &TbChatMessageVO::setSelected)
        .property("contentUploaded", &TbChatMessageVO::contentUploaded, &TbChatMessageVO::setContentUploaded)
        .property("sendState", &TbChatMessageVO::sendState, &TbChatMessageVO::setSendState)
        .property("playState", &TbChatMessageVO::playState, &TbChatMessageVO::setPlayState)
        .property("localId", &TbChatMessageVO::localId, &TbChatMessageVO::setLocalId)
        .method("getIcon", &TbChatMessageVO::getIcon);
}

// The identity is made at construction, before the server has given an `id`. A record that stands
// for an existing message on the device needs setLocalId() afterwards to keep its old one.
TbChatMessageVO::TbChatMessageVO() : m_localId(newLocalId()) {}
TbChatMessageVO::~TbChatMessageVO() = default;

QString TbChatMessageVO::newLocalId()
{
    // Without braces the text has 32 digits and four hyphens, 36 characters in all. QUuid writes
    // lower case, hence toUpper(); ids compared with these must be upper case too, as QString
    // comparison minds case.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The notifier gets the field itself, not a copy, so it can compare the old text with the new one
// and store it.
void TbChatMessageVO::change(QString& field, const QString& value, QStringView name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, name.toString(), rt::PropertyNotifier::Equality::Native);
}

void TbChatMessageVO::changeAs(QString& field, const QString& value, const QString& eventType)
{
    // QString treats null and empty text as equal, so isNull() tells them apart: going from null
    // to "" counts as a change, going from "1" to "1" does not.
    if (field == value && field.isNull() == value.isNull())
        return;
    // Stored before the event goes out, so a listener that reads the property sees the new value.
    field = value;
    // No event object is made when nobody would hear it; the field has been updated either way.
    if (willTrigger(eventType))
        dispatchEvent(std::make_shared<rt::Event>(eventType));
}

void TbChatMessageVO::setPerson(const rt::Value& value)
{
    rt::PropertyNotifier::propertyChange(*this, m_person, value, QStringLiteral("person"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void TbChatMessageVO::setGroup(const rt::Value& value)
{
    rt::PropertyNotifier::propertyChange(*this, m_group, value, QStringLiteral("group"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void TbChatMessageVO::setSendTime(const rt::Value& value)
{
    rt::PropertyNotifier::propertyChange(*this, m_sendTime, value, QStringLiteral("sendTime"),
                                         rt::PropertyNotifier::Equality::Strict);
}

// Accepts both forms of the time: a valid date at 1000 ms and the plain number 1000 both give
// 1000. Null, an invalid date and anything else give no value, so callers need a branch for a
// message without a time.
std::optional<double> TbChatMessageVO::sendTimeMs() const
{
    if (const auto date = m_sendTime.as<rt::Date>())
        return date->isValid() ? std::optional<double>(date->time()) : std::nullopt;
    if (m_sendTime.isNumber())
        return m_sendTime.toNumber();
    return std::nullopt;
}

void TbChatMessageVO::setShowDate(bool value)
{
    rt::PropertyNotifier::propertyChange(*this, m_showDate, value, QStringLiteral("showDate"));
}

void TbChatMessageVO::setSelected(bool value)
{
    rt::PropertyNotifier::propertyChange(*this, m_selected, value, QStringLiteral("selected"));
}

void TbChatMessageVO::setContentUploaded(bool value)
{
    rt::PropertyNotifier::propertyChange(*this, m_contentUploaded, value, QStringLiteral("contentUploaded"));
}

void TbChatMessageVO::setSendState(const QString& value)
{
    changeAs(m_sendState, value, QStringLiteral("sendStateChange"));
}

void TbChatMessageVO::setPlayState(const QString& value)
{
    changeAs(m_playState, value, QStringLiteral("playStateChange"));
}

QString TbChatMessageVO::getIcon() const
{
    // The signed-in person lives on the top-level application, read by name:
    // this layer cannot name the application's own class.
    const auto app = tk::Application::topLevelApplication();
    // Without a running application there is no signed-in person, and the result is a null string.
    if (!app)
        return QString();
    const rt::Value user = app->readProperty(QStringLiteral("userPerson"));
    if (const auto person = user.as<person::IPerson>())
        return person->icon();
    // A user record that is not an IPerson is still asked for an "icon" property by name. The raw
    // pointer is good only while `user` holds the object, which it does to the end of the method.
    const auto* object = user.as<rt::Object>().get();
    const rt::Value icon = object ? object->readProperty(QStringLiteral("icon")) : rt::Value::null();
    // Checked before the conversion, so a missing icon gives a null string and not the text form
    // of a null value.
    return icon.isNullish() ? QString() : icon.toString();
}

} // namespace os::ui::collaboration::chat::vo
