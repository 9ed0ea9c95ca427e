#pragma once

#include "os/ui/person/IPerson.h"
#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace os::ui::person::vo {

// A person as the chat and the address book know one, sent under the class
// alias "os.ui.person.vo.TbPersonVO". `id` is the record's id (the id that
// messages carry), `owner` the login name of the account, `alias` the
// nickname. Members the client does not know ride along as dynamic
// properties. Every field is bindable
// ("propertyChange").
//
// `icon` is derived, never stored: "/" + the application's name + "/" +
// owner + "/icon/" + owner + ".png", the owner taken as one path component
// so that no owner names a picture outside its own folder. A new `state`
// sets `stateLabel` for the four presence words and leaves it otherwise.
//
// getXML()/setXML() carry fourteen fields as the children of a `person`
// element, in XML_FIELDS order; a field without a value is an empty element.
class TbPersonVO : public rt::EventDispatcher, public virtual person::IPerson {
    RT_OBJECT
public:
    static const QStringList XML_FIELDS;

    TbPersonVO();
    ~TbPersonVO() override;
    const rt::Value& groupName() const { return m_groupName; }
    void setGroupName(const rt::Value& value) { change(m_groupName, value, "groupName"); }
    const rt::Value& alias() const { return m_alias; }
    void setAlias(const rt::Value& value) { change(m_alias, value, "alias"); }
    const rt::Value& createTime() const { return m_createTime; }
    void setCreateTime(const rt::Value& value) { change(m_createTime, value, "createTime"); }
    const rt::Value& deleted() const { return m_deleted; }
    void setDeleted(const rt::Value& value) { change(m_deleted, value, "deleted"); }
    const rt::Value& description() const { return m_description; }
    void setDescription(const rt::Value& value) { change(m_description, value, "description"); }
    const rt::Value& email() const { return m_email; }
    void setEmail(const rt::Value& value) { change(m_email, value, "email"); }
    const rt::Value& employeeid() const { return m_employeeid; }
    void setEmployeeid(const rt::Value& value) { change(m_employeeid, value, "employeeid"); }
    const rt::Value& id() const { return m_id; }
    void setId(const rt::Value& value) { change(m_id, value, "id"); }
    const rt::Value& mobile() const { return m_mobile; }
    void setMobile(const rt::Value& value) { change(m_mobile, value, "mobile"); }
    const rt::Value& mode() const { return m_mode; }
    void setMode(const rt::Value& value) { change(m_mode, value, "mode"); }
    QString name() const override { return m_name; }
    void setName(const QString& value) override { change(m_name, value, "name"); }
    QString owner() const override { return m_owner; }
    void setOwner(const QString& value) override { change(m_owner, value, "owner"); }
    const rt::Value& phone() const { return m_phone; }
    void setPhone(const rt::Value& value) { change(m_phone, value, "phone"); }
    const QString& state() const { return m_state; }
    void setState(const QString& state);
    const rt::Value& type() const { return m_type; }
    void setType(const rt::Value& value) { change(m_type, value, "type"); }
    const rt::Value& updateTime() const { return m_updateTime; }
    void setUpdateTime(const rt::Value& value) { change(m_updateTime, value, "updateTime"); }
    const rt::Value& usertype() const { return m_usertype; }
    void setUsertype(const rt::Value& value) { change(m_usertype, value, "usertype"); }
    const rt::Value& department() const { return m_department; }
    void setDepartment(const rt::Value& value) { change(m_department, value, "department"); }
    QString icon() const override;
    // Ignored: the path follows `owner`.
    void setIcon(const QString& icon) override;
    const rt::Value& sex() const { return m_sex; }
    void setSex(const rt::Value& value) { change(m_sex, value, "sex"); }
    bool selected() const { return m_selected; }
    void setSelected(bool value);
    const rt::Value& sipId() const { return m_sipId; }
    void setSipId(const rt::Value& value) { change(m_sipId, value, "sipId"); }
    const rt::Value& friendInviteAgreement() const { return m_friendInviteAgreement; }
    void setFriendInviteAgreement(const rt::Value& value)
    {
        change(m_friendInviteAgreement, value, "friendInviteAgreement");
    }
    const rt::Value& groupInviteAgreement() const { return m_groupInviteAgreement; }
    void setGroupInviteAgreement(const rt::Value& value)
    {
        change(m_groupInviteAgreement, value, "groupInviteAgreement");
    }
    const rt::Value& contactsType() const { return m_contactsType; }
    void setContactsType(const rt::Value& value) { change(m_contactsType, value, "contactsType"); }
    const rt::Value& contactsState() const { return m_contactsState; }
    void setContactsState(const rt::Value& value) { change(m_contactsState, value, "contactsState"); }
    const rt::Value& code() const { return m_code; }
    void setCode(const rt::Value& value) { change(m_code, value, "code"); }
    const rt::Value& stateLabel() const { return m_stateLabel; }
    void setStateLabel(const rt::Value& value) { change(m_stateLabel, value, "stateLabel"); }
    bool isAddedInUserContacts() const { return m_isAddedInUserContacts; }
    void setIsAddedInUserContacts(bool value);

    // The `person` element of the fourteen fields.
    QString getXML() const;
    // Reads the fourteen fields from a `person` element (a text or an XML
    // value); a missing child gives the empty text.
    void setXML(const rt::Value& xml);

protected:
    void change(rt::Value& field, const rt::Value& value, const char* name);
    void change(QString& field, const QString& value, const char* name);
    rt::Value xmlField(const QString& name) const;
    void setXmlField(const QString& name, const QString& text);

private:
    rt::Value m_groupName = rt::Value::null();
    rt::Value m_alias = rt::Value::null();
    rt::Value m_createTime = rt::Value::null();
    rt::Value m_deleted = rt::Value::null();
    rt::Value m_description = rt::Value::null();
    rt::Value m_email = rt::Value::null();
    rt::Value m_employeeid = rt::Value::null();
    rt::Value m_id = rt::Value::null();
    rt::Value m_mobile = rt::Value::null();
    rt::Value m_mode = rt::Value::null();
    QString m_name;
    QString m_owner;
    rt::Value m_phone = rt::Value::null();
    QString m_state;
    rt::Value m_type = rt::Value::null();
    rt::Value m_updateTime = rt::Value::null();
    rt::Value m_usertype = rt::Value::null();
    rt::Value m_department = rt::Value::null();
    rt::Value m_sex = rt::Value::null();
    bool m_selected = false;
    rt::Value m_sipId = rt::Value::null();
    rt::Value m_friendInviteAgreement = rt::Value::null();
    rt::Value m_groupInviteAgreement = rt::Value::null();
    rt::Value m_contactsType = rt::Value::null();
    rt::Value m_contactsState = rt::Value::null();
    rt::Value m_code = rt::Value::null();
    rt::Value m_stateLabel = rt::Value::null();
    bool m_isAddedInUserContacts = false;
};

using TbPersonVOPtr = std::shared_ptr<TbPersonVO>;

} // namespace os::ui::person::vo
