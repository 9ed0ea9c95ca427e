#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace os::ui::collaboration::message::vo {

// One entry of the message inbox: a conversation (or a notification) with
// its latest message and its unread count, as the server sends it under the
// class alias "os.ui.collaboration.message.vo.TbMessageVO". Fields announce
// a new value with "propertyChange".
//
// `unreadCountLabel` is the badge text: the count up to 99, "99+" above;
// only a change of the count sets it, so a count that never moves from 0
// has no badge. `objInfo` is the conversation's record, derived on its
// first read and kept until a write replaces it.
class TbMessageVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    TbMessageVO();
    ~TbMessageVO() override;

    const rt::Value& messages() const { return m_messages; }
    void setMessages(const rt::Value& value) { change(m_messages, value, u"messages"); }
    const QString& id() const { return m_id; }
    void setId(const QString& value) { change(m_id, value, u"id"); }
    const QString& client() const { return m_client; }
    void setClient(const QString& value) { change(m_client, value, u"client"); }
    const QString& destination() const { return m_destination; }
    void setDestination(const QString& value) { change(m_destination, value, u"destination"); }
    const QString& name() const { return m_name; }
    void setName(const QString& value) { change(m_name, value, u"name"); }
    const QString& label() const { return m_label; }
    void setLabel(const QString& value) { change(m_label, value, u"label"); }
    const QString& domain() const { return m_domain; }
    void setDomain(const QString& value) { change(m_domain, value, u"domain"); }
    const QString& content() const { return m_content; }
    void setContent(const QString& value) { change(m_content, value, u"content"); }
    const QString& type() const { return m_type; }
    void setType(const QString& value) { change(m_type, value, u"type"); }
    const QString& uri() const { return m_uri; }
    void setUri(const QString& value) { change(m_uri, value, u"uri"); }
    const QString& data() const { return m_data; }
    void setData(const QString& value) { change(m_data, value, u"data"); }
    const QString& received() const { return m_received; }
    void setReceived(const QString& value) { change(m_received, value, u"received"); }
    const QString& icon() const { return m_icon; }
    void setIcon(const QString& value) { change(m_icon, value, u"icon"); }
    const QString& state() const { return m_state; }
    void setState(const QString& value) { change(m_state, value, u"state"); }
    const QString& contentType() const { return m_contentType; }
    void setContentType(const QString& value) { change(m_contentType, value, u"contentType"); }
    const QString& owner() const { return m_owner; }
    void setOwner(const QString& value) { change(m_owner, value, u"owner"); }
    const QString& lastMessageId() const { return m_lastMessageId; }
    void setLastMessageId(const QString& value) { change(m_lastMessageId, value, u"lastMessageId"); }
    const rt::Value& receiveDate() const { return m_receiveDate; }
    void setReceiveDate(const rt::Value& value) { change(m_receiveDate, value, u"receiveDate"); }
    const rt::Value& sendDate() const { return m_sendDate; }
    void setSendDate(const rt::Value& value) { change(m_sendDate, value, u"sendDate"); }
    int unreadCount() const { return m_unreadCount; }
    void setUnreadCount(int value);
    double sendTimestamp() const { return m_sendTimestamp; }
    void setSendTimestamp(double value);
    const QString& unreadCountLabel() const { return m_unreadCountLabel; }
    void setUnreadCountLabel(const QString& value) { change(m_unreadCountLabel, value, u"unreadCountLabel"); }
    rt::Value objInfo() const;
    void setObjInfo(const rt::Value& value) { change(m_objInfo, value, u"objInfo"); }

    // The conversation's record built afresh: the group of a group chat held
    // by the group model, the person of a personal chat in the address book
    // (contacts first, then the directory), else {id: destination, name,
    // type}, plus the entry's icon for a kind other than those two.
    rt::Value getObjInfo() const;

private:
    void change(QString& field, const QString& value, QStringView name);
    void change(rt::Value& field, const rt::Value& value, QStringView name);

    rt::Value m_messages = rt::Value::null();
    QString m_id;
    QString m_client;
    QString m_destination;
    QString m_name;
    QString m_label;
    QString m_domain;
    QString m_content;
    QString m_type;
    QString m_uri;
    QString m_data;
    QString m_received;
    QString m_icon;
    QString m_state;
    QString m_contentType;
    QString m_owner;
    QString m_lastMessageId;
    rt::Value m_receiveDate = rt::Value::null();
    rt::Value m_sendDate = rt::Value::null();
    int m_unreadCount = 0;
    double m_sendTimestamp = 0;
    QString m_unreadCountLabel;
    mutable rt::Value m_objInfo = rt::Value::null();
};

using TbMessageVOPtr = std::shared_ptr<TbMessageVO>;

} // namespace os::ui::collaboration::message::vo
