#include "qiv/vesk/usercenter/UsercenterClasses.h"

#include "qiv/vesk/usercenter/UserCenterModel.h"
#include "qiv/vesk/usercenter/UserCenterView.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "qiv/vesk/usercenter/vo/UserOperation.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"

namespace qiv::vesk::usercenter {

RT_DEFINE_CLASS(UserCenterModel, "qiv.vesk.usercenter::UserCenterModel", b)
{
    b.base<rt::EventDispatcher>()
        .property("broadcastList", &UserCenterModel::broadcastList, &UserCenterModel::setBroadcastList)
        .property("historicalRecordList", &UserCenterModel::historicalRecordList,
                  &UserCenterModel::setHistoricalRecordList);
}

RT_DEFINE_CLASS(UserCenterView, "qiv.vesk.usercenter::UserCenterView", b)
{
    b.base<os::ui::mvc::view::View>();
}

std::shared_ptr<UserCenterModel> UserCenterModel::getInstance()
{
    static std::shared_ptr<UserCenterModel> instance;
    if (!instance) {
        instance = rt::make<UserCenterModel>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void UserCenterModel::setBroadcastList(const rt::Value& list)
{
    rt::PropertyNotifier::propertyChange(*this, m_broadcastList, list, QStringLiteral("broadcastList"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void UserCenterModel::setHistoricalRecordList(const rt::Value& list)
{
    rt::PropertyNotifier::propertyChange(*this, m_historicalRecordList, list, QStringLiteral("historicalRecordList"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void registerUsercenterClasses()
{
    rt::registerClasses<UserCenterModel, UserCenterView, action::SaveReadOperationsAction, vo::UserOperation>();
}

} // namespace qiv::vesk::usercenter
