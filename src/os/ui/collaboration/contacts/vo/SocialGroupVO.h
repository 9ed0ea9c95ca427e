/*
 * Stores one group's data as plain fields behind getters and setters. Each setter hands the field,
 * the new value and the property's name to change(), and that name is the same one the class
 * registration uses, so a renamed property must be changed in both places. The member list is kept
 * as the raw value it was given, and members() converts it anew on every call.
 */
#pragma once

#include "os/ui/collaboration/vo/BaseDaoModelVO.h"

namespace os::ui::collaboration::contacts::vo {

// One social group (a circle, or a screening's group chat), sent under the
// class alias "os.ui.collaboration.contacts.vo.SocialGroupVO". `children`
// is the list of its members' person records, the signed-in person
// included; `name` reads `label`.
class SocialGroupVO : public collaboration::vo::BaseDaoModelVO {
    RT_OBJECT
public:
    SocialGroupVO();
    ~SocialGroupVO() override;

    const QString& label() const { return m_label; }
    void setLabel(const QString& value) { change(m_label, value, u"label"); }
    // There is no setter of its own: setLabel changes this text too, but passes only "label" to
    // change().
    const QString& name() const { return m_label; }
    const QString& domain() const { return m_domain; }
    void setDomain(const QString& value) { change(m_domain, value, u"domain"); }
    const QString& classification() const { return m_classification; }
    void setClassification(const QString& value) { change(m_classification, value, u"classification"); }
    // GroupModel::getGroups compares this text exactly, case included.
    const QString& type() const { return m_type; }
    void setType(const QString& value) { change(m_type, value, u"type"); }
    const QString& admin() const { return m_admin; }
    void setAdmin(const QString& value) { change(m_admin, value, u"admin"); }
    const QString& state() const { return m_state; }
    void setState(const QString& value) { change(m_state, value, u"state"); }
    const QString& autoAttend() const { return m_autoAttend; }
    void setAutoAttend(const QString& value) { change(m_autoAttend, value, u"autoAttend"); }
    const QString& icon() const { return m_icon; }
    void setIcon(const QString& value) { change(m_icon, value, u"icon"); }
    // A stored number, not derived from `children`; setting one leaves the other as it was.
    // GroupModel::getGroupByChildren goes by the size of members(), not by this.
    int personSum() const { return m_personSum; }
    void setPersonSum(int value) { change(m_personSum, value, u"personSum"); }
    int verifySum() const { return m_verifySum; }
    void setVerifySum(int value) { change(m_verifySum, value, u"verifySum"); }
    const QString& is_exist() const { return m_isExist; }
    void setIs_exist(const QString& value) { change(m_isExist, value, u"is_exist"); }
    // The value may be null, an Array or an IList; use members() to read the records without
    // caring which.
    const rt::Value& children() const { return m_children; }
    void setChildren(const rt::Value& value) { change(m_children, value, u"children"); }
    // The members' records, in order (an absent list: none).
    rt::ValueList members() const;

private:
    QString m_label;
    QString m_domain;
    QString m_classification;
    // Null until set. Qt treats a null and an empty string as equal, so getGroups with an empty
    // type finds the groups that were never given one.
    QString m_type;
    QString m_admin;
    QString m_state;
    QString m_autoAttend;
    QString m_icon;
    int m_personSum = 0;
    int m_verifySum = 0;
    QString m_isExist;
    // While this is null, members() returns an empty list.
    rt::Value m_children = rt::Value::null();
};

using SocialGroupVOPtr = std::shared_ptr<SocialGroupVO>;

} // namespace os::ui::collaboration::contacts::vo
