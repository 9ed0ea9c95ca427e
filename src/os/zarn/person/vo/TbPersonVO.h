#pragma once

#include "os/ui/person/vo/TbPersonVO.h"

namespace os::zarn::person::vo {

// The person record of the signed-in user, as the server sends it under the
// class alias "os.zarn.person.vo.TbPersonVO": the chat's person record plus
// `birthday` and `notity`, the push consent (null while never answered, "1"
// yes, "0" no). Both are bindable ("propertyChange") and neither is part of
// the `person` XML form.
class TbPersonVO : public ui::person::vo::TbPersonVO {
    RT_OBJECT
public:
    TbPersonVO();
    ~TbPersonVO() override;

    const rt::Value& birthday() const { return m_birthday; }
    void setBirthday(const rt::Value& value) { change(m_birthday, value, "birthday"); }
    const rt::Value& notity() const { return m_notity; }
    void setNotity(const rt::Value& value) { change(m_notity, value, "notity"); }

private:
    rt::Value m_birthday = rt::Value::null();
    rt::Value m_notity = rt::Value::null();
};

using TbPersonVOPtr = std::shared_ptr<TbPersonVO>;

} // namespace os::zarn::person::vo
