#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace os::zarn::person::vo {

// The person record of a user, as the server sends it under the class alias
// "os.zarn.person.vo.TbPersonVO": `id` (the record's id), `owner` (the
// login name), `notity` (the push consent: null while never answered, "1"
// yes, "0" no), `name` and `icon` (the address of the picture). Members the
// client does not know ride along as dynamic properties.
class TbPersonVO : public rt::Object {
    RT_OBJECT
public:
    const rt::Value& id() const { return m_id; }
    void setId(const rt::Value& id) { m_id = id; }
    const QString& owner() const { return m_owner; }
    void setOwner(const QString& owner) { m_owner = owner; }
    const rt::Value& notity() const { return m_notity; }
    void setNotity(const rt::Value& notity) { m_notity = notity; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& icon() const { return m_icon; }
    void setIcon(const QString& icon) { m_icon = icon; }

private:
    rt::Value m_id = rt::Value::null();
    QString m_owner;
    rt::Value m_notity = rt::Value::null();
    QString m_name;
    QString m_icon;
};

using TbPersonVOPtr = std::shared_ptr<TbPersonVO>;

} // namespace os::zarn::person::vo
