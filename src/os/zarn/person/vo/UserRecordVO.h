#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::person::vo {

// The record of one user action that the app sends to the person service
// (sign-in, sign-out, application start), under the class alias
// "os.zarn.person.vo.UserRecordVO". The app fills `device` (the system
// word), `userIp` and, for sign-in and sign-out, `userId`; the server fills
// the rest. Fields are bindable ("propertyChange").
class UserRecordVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    const rt::Value& id() const { return m_id; }
    void setId(const rt::Value& id) { change(m_id, id, "id"); }
    const rt::Value& actionTime() const { return m_actionTime; }
    void setActionTime(const rt::Value& actionTime) { change(m_actionTime, actionTime, "actionTime"); }
    const QString& action() const { return m_action; }
    void setAction(const QString& action) { change(m_action, action, "action"); }
    const rt::Value& userId() const { return m_userId; }
    void setUserId(const rt::Value& userId) { change(m_userId, userId, "userId"); }
    const QString& userIp() const { return m_userIp; }
    void setUserIp(const QString& userIp) { change(m_userIp, userIp, "userIp"); }
    const QString& device() const { return m_device; }
    void setDevice(const QString& device) { change(m_device, device, "device"); }
    const QString& deviceToken() const { return m_deviceToken; }
    void setDeviceToken(const QString& deviceToken) { change(m_deviceToken, deviceToken, "deviceToken"); }

private:
    template <class T>
    void change(T& field, const T& value, const char* name)
    {
        rt::PropertyNotifier::propertyChange(*this, field, value, QString::fromLatin1(name));
    }

    rt::Value m_id = rt::Value::null();
    rt::Value m_actionTime = rt::Value::null();
    QString m_action;
    rt::Value m_userId = rt::Value::null();
    QString m_userIp;
    QString m_device;
    QString m_deviceToken;
};

using UserRecordVOPtr = std::shared_ptr<UserRecordVO>;

} // namespace os::zarn::person::vo
