/*
 * Keeps the data of one chat message and announces changes to whatever displays it. Values that
 * may come in several forms, the person, the group and the send time, are held as rt::Value and
 * begin as null, while texts and flags begin with the defaults of a fresh record. Setters are the
 * way to change a field after construction, since a direct write would go unannounced.
 */
#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

#include <optional>

namespace os::ui::collaboration::chat::vo {

// One message of a personal or group conversation, as the server sends it
// under the class alias "os.ui.collaboration.chat.vo.TbChatMessageVO".
// Every field announces a new value with "propertyChange"; `sendState` and
// `playState` announce theirs with "sendStateChange" and "playStateChange".
// `localId` is the device-side identity, fresh for every record: 36
// upper-case hexadecimal digits in groups of 8-4-4-4-12.
class TbChatMessageVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    TbChatMessageVO();
    ~TbChatMessageVO() override;

    // The sender's person record (an IPerson) and the group of a group message.
    const rt::Value& person() const { return m_person; }
    void setPerson(const rt::Value& value);
    const rt::Value& group() const { return m_group; }
    void setGroup(const rt::Value& value);
    // The text getters return references to the fields, so a caller that needs the text beyond the
    // next set, or beyond the record's life, must copy it.
    const QString& id() const { return m_id; }
    // Field and name literal belong together in each of these setters: with another property's
    // literal, the change would be announced under the wrong name.
    void setId(const QString& value) { change(m_id, value, u"id"); }
    const QString& client() const { return m_client; }
    void setClient(const QString& value) { change(m_client, value, u"client"); }
    const QString& content() const { return m_content; }
    void setContent(const QString& value) { change(m_content, value, u"content"); }
    const QString& destination() const { return m_destination; }
    void setDestination(const QString& value) { change(m_destination, value, u"destination"); }
    const QString& groupId() const { return m_groupId; }
    void setGroupId(const QString& value) { change(m_groupId, value, u"groupId"); }
    const QString& name() const { return m_name; }
    void setName(const QString& value) { change(m_name, value, u"name"); }
    const QString& state() const { return m_state; }
    void setState(const QString& value) { change(m_state, value, u"state"); }
    const QString& type() const { return m_type; }
    void setType(const QString& value) { change(m_type, value, u"type"); }
    const QString& contentURL() const { return m_contentURL; }
    void setContentURL(const QString& value) { change(m_contentURL, value, u"contentURL"); }
    const QString& localURL() const { return m_localURL; }
    void setLocalURL(const QString& value) { change(m_localURL, value, u"localURL"); }
    const QString& owner() const { return m_owner; }
    void setOwner(const QString& value) { change(m_owner, value, u"owner"); }
    const QString& contentType() const { return m_contentType; }
    void setContentType(const QString& value) { change(m_contentType, value, u"contentType"); }
    const QString& label() const { return m_label; }
    void setLabel(const QString& value) { change(m_label, value, u"label"); }
    const QString& icon() const { return m_icon; }
    void setIcon(const QString& value) { change(m_icon, value, u"icon"); }
    const QString& deleted() const { return m_deleted; }
    void setDeleted(const QString& value) { change(m_deleted, value, u"deleted"); }
    // A date (or its milliseconds); absent until the server confirms the message.
    const rt::Value& sendTime() const { return m_sendTime; }
    void setSendTime(const rt::Value& value);
    // Test whether a value is present, not whether it is nonzero: a time of 0 is a real value.
    std::optional<double> sendTimeMs() const;
    bool showDate() const { return m_showDate; }
    void setShowDate(bool value);
    bool selected() const { return m_selected; }
    void setSelected(bool value);
    bool contentUploaded() const { return m_contentUploaded; }
    void setContentUploaded(bool value);
    const QString& sendState() const { return m_sendState; }
    void setSendState(const QString& value);
    const QString& playState() const { return m_playState; }
    void setPlayState(const QString& value);
    const QString& localId() const { return m_localId; }
    void setLocalId(const QString& value) { change(m_localId, value, u"localId"); }

    // The signed-in person's icon path, whoever sent the message.
    QString getIcon() const;

    // Needs no record, so an id of the same form can be made in advance and given to one with
    // setLocalId().
    static QString newLocalId();

private:
    // `field` must be a member of this record, because the change is announced from this object;
    // `name` is the registered property name.
    void change(QString& field, const QString& value, QStringView name);
    // Takes an event type where change() takes a property name. The event carries neither the old
    // nor the new value, so listeners read the getter.
    void changeAs(QString& field, const QString& value, const QString& eventType);

    // Null until it is set, as is the group, so readers must check before using either as an
    // object.
    rt::Value m_person = rt::Value::null();
    rt::Value m_group = rt::Value::null();
    QString m_id;
    QString m_client;
    QString m_content;
    QString m_destination;
    QString m_groupId;
    QString m_name;
    QString m_state;
    QString m_type;
    QString m_contentURL;
    QString m_localURL;
    QString m_owner;
    QString m_contentType;
    QString m_label;
    QString m_icon;
    // Text, not a flag: a fresh record holds "0", so testing for non-empty text would take it for
    // deleted.
    QString m_deleted = QStringLiteral("0");
    // While this is null, sendTimeMs() gives no value.
    rt::Value m_sendTime = rt::Value::null();
    bool m_showDate = true;
    bool m_selected = false;
    // True from the start, so code whose content still has to be uploaded must set it to false
    // itself.
    bool m_contentUploaded = true;
    // Defaults are written without an event. On a fresh record setSendState("1") matches this
    // value and raises nothing, while setSendState("0") raises "sendStateChange" if anyone
    // listens.
    QString m_sendState = QStringLiteral("1");
    QString m_playState = QStringLiteral("0");
    // Filled by the constructor; another constructor would have to do the same, or its records
    // would share an empty identity.
    QString m_localId;
};

using TbChatMessageVOPtr = std::shared_ptr<TbChatMessageVO>;

} // namespace os::ui::collaboration::chat::vo
