/*
 * Holds the user centre's shared model and registers the module's classes with the runtime.
 * Screens reach the model through getInstance, which builds it on first use, and each list set on
 * it goes through the property notifier, so that listeners hear of it. The registration call at
 * the end names the model, views, actions, services and the record type together, then adds the
 * record type's alias.
 */
#include "qiv/vesk/usercenter/UsercenterClasses.h"

#include "qiv/vesk/usercenter/action/GetUserOperationsAction.h"
#include "qiv/vesk/usercenter/action/RemoveReadOperationAction.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "qiv/vesk/usercenter/action/SmsMessageAction.h"
#include "qiv/vesk/usercenter/action/getBroadcastAndMessageAction.h"
#include "qiv/vesk/usercenter/model/UserCenterModel.h"
#include "qiv/vesk/usercenter/service/HomeClientService.h"
#include "qiv/vesk/usercenter/service/SmsClientService.h"
#include "qiv/vesk/usercenter/view/AboutDaziView.h"
#include "qiv/vesk/usercenter/view/AttachmentListItemRenderer.h"
#include "qiv/vesk/usercenter/view/NovitySettingItemRenderer.h"
#include "qiv/vesk/usercenter/view/QuitLoginView.h"
#include "qiv/vesk/usercenter/view/RegisterView.h"
#include "qiv/vesk/usercenter/view/ReportDetailView.h"
#include "qiv/vesk/usercenter/view/RetrievePasswordView.h"
#include "qiv/vesk/usercenter/view/ServicetreatyView.h"
#include "qiv/vesk/usercenter/view/SettingItemRenderer.h"
#include "qiv/vesk/usercenter/view/SystemSettingView.h"
#include "qiv/vesk/usercenter/view/TicketLoginView.h"
#include "qiv/vesk/usercenter/view/UserCenterRenderer.h"
#include "qiv/vesk/usercenter/view/UserCenterView.h"
#include "qiv/vesk/usercenter/view/UserCollectionItemRenderer.h"
#include "qiv/vesk/usercenter/view/UserCollectionView.h"
#include "qiv/vesk/usercenter/view/UserForm.h"
#include "qiv/vesk/usercenter/view/UserHistoricalRecordView.h"
#include "qiv/vesk/usercenter/view/UserLoginView.h"
#include "qiv/vesk/usercenter/view/VioceListItemRenderer.h"
#include "qiv/vesk/usercenter/vo/UserOperation.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"

namespace qiv::vesk::usercenter::model {

// The names given here are the same strings the setters announce. Renaming a property means
// changing both places, or listeners would be told of a name that the class does not have.
RT_DEFINE_CLASS(UserCenterModel, "qiv.vesk.usercenter.model::UserCenterModel", b)
{
    b.base<rt::EventDispatcher>()
        .property("broadcastList", &UserCenterModel::broadcastList, &UserCenterModel::setBroadcastList)
        .property("historicalRecordList", &UserCenterModel::historicalRecordList,
                  &UserCenterModel::setHistoricalRecordList);
}

// The first call creates the model and later calls return the same one. Callers share ownership,
// so a pointer kept elsewhere holds the model alive even after the static one is reset.
std::shared_ptr<UserCenterModel> UserCenterModel::getInstance()
{
    static std::shared_ptr<UserCenterModel> instance;
    if (!instance) {
        instance = rt::make<UserCenterModel>();
        // The callback empties the static pointer, which needs no capture because it is not a
        // local on the stack. A call to getInstance after that would build a new model with both
        // lists null.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

// The notifier gets the field itself along with the new list, so the setter must not assign the
// field beforehand: the old value would be lost before the comparison.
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

} // namespace qiv::vesk::usercenter::model

namespace qiv::vesk::usercenter {

void registerUsercenterClasses()
{
    rt::registerClasses<model::UserCenterModel, view::UserCenterView, view::UserCenterRenderer, view::ReportDetailView,
                        view::VioceListItemRenderer, view::AttachmentListItemRenderer, view::UserHistoricalRecordView,
                        view::UserCollectionView, view::UserCollectionItemRenderer, view::SystemSettingView,
                        view::SettingItemRenderer, view::NovitySettingItemRenderer, view::AboutDaziView,
                        view::QuitLoginView, view::UserForm, action::getBroadcastAndMessageAction,
                        action::SaveReadOperationsAction, action::GetUserOperationsAction,
                        action::RemoveReadOperationAction, action::SmsMessageAction, service::HomeClientService,
                        service::SmsClientService, view::UserLoginView, view::TicketLoginView, view::RegisterView,
                        view::ServicetreatyView, view::RetrievePasswordView, vo::UserOperation>();
    // The alias is a second name for the record class, apart from the class name it was registered
    // under above.
    rt::ClassRegistry::instance().registerClassAlias(vo::UserOperation::ALIAS, vo::UserOperation::staticClass());
}

} // namespace qiv::vesk::usercenter
