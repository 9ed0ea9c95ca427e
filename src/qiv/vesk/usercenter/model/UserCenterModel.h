#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::usercenter::model {

// The personal centre's model: the signed-in user's own reports and reading
// history, dropped (set to null) at sign-out. Announced as "propertyChange".
//
// Lifetime: a singleton until exit (rt::Singletons).
class UserCenterModel : public rt::EventDispatcher {
    RT_OBJECT
public:
    static std::shared_ptr<UserCenterModel> getInstance();

    const rt::Value& broadcastList() const { return m_broadcastList; }
    void setBroadcastList(const rt::Value& list);
    const rt::Value& historicalRecordList() const { return m_historicalRecordList; }
    void setHistoricalRecordList(const rt::Value& list);

private:
    rt::Value m_broadcastList = rt::Value::null();
    rt::Value m_historicalRecordList = rt::Value::null();
};

} // namespace qiv::vesk::usercenter::model
