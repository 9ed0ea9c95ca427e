/*
 * Declares a base record whose private fields are written through setters that announce the
 * change. Readers get references to the stored fields, while each setter passes its field and the
 * property's name to a protected change overload. Derived records can use the same overloads for
 * fields of their own.
 */
#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace os::ui::collaboration::vo {

// The fields every server-side table record carries. Each announces a new
// value with "propertyChange"; the same value announces nothing.
class BaseDaoModelVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    BaseDaoModelVO();
    ~BaseDaoModelVO() override;

    const QString& deleted() const { return m_deleted; }
    // The literal must match the name the property is registered under, since listeners are told
    // of the change by that name.
    void setDeleted(const QString& value) { change(m_deleted, value, u"deleted"); }
    const QString& id() const { return m_id; }
    void setId(const QString& value) { change(m_id, value, u"id"); }
    const rt::Value& updateTime() const { return m_updateTime; }
    void setUpdateTime(const rt::Value& value) { change(m_updateTime, value, u"updateTime"); }
    const rt::Value& createTime() const { return m_createTime; }
    void setCreateTime(const rt::Value& value) { change(m_createTime, value, u"createTime"); }
    const QString& createUser() const { return m_createUser; }
    void setCreateUser(const QString& value) { change(m_createUser, value, u"createUser"); }
    const QString& updateUser() const { return m_updateUser; }
    void setUpdateUser(const QString& value) { change(m_updateUser, value, u"updateUser"); }

protected:
    // The field is taken by reference, so the notifier can compare it with the new value and
    // overwrite it in one call.
    void change(QString& field, const QString& value, QStringView name);
    void change(rt::Value& field, const rt::Value& value, QStringView name);
    void change(int& field, int value, QStringView name);

private:
    QString m_deleted;
    QString m_id;
    // The times are untyped values and start as null, so a record that was never given a time can
    // be told from one that was.
    rt::Value m_updateTime = rt::Value::null();
    rt::Value m_createTime = rt::Value::null();
    QString m_createUser;
    QString m_updateUser;
};

} // namespace os::ui::collaboration::vo
