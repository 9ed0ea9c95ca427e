/*
 * Describes the two model classes to the runtime's class registry and implements their shared
 * instances and announcing setters. VeskApplicationModel builds its six list models in its
 * constructor, so the first getInstance() creates them all together. InformationCommentsModel
 * starts at null and holds a single item. Both setters and registered properties lead to the same
 * PropertyNotifier calls, so a change is announced whichever way it is made.
 */
#include "qiv/vesk/model/ModelClasses.h"

#include "qiv/vesk/home/HomeModel.h"
#include "qiv/vesk/live/LiveModel.h"
#include "qiv/vesk/model/InformationCommentsModel.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/rivudezo/RivuDezoModel.h"
#include "qiv/vesk/selfmedia/model/SelfmediaModel.h"
#include "qiv/vesk/topic/TopicModel.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"

namespace qiv::vesk::model {

// getInstance() is not registered for either class, so the entries here cover only the properties
// of an instance.
RT_DEFINE_CLASS(VeskApplicationModel, "qiv.vesk.model::VeskApplicationModel", b)
{
    b.base<rt::EventDispatcher>()
        .property("homeModel", &VeskApplicationModel::homeModel, &VeskApplicationModel::setHomeModel)
        .property("bestInformationModel", &VeskApplicationModel::bestInformationModel,
                  &VeskApplicationModel::setBestInformationModel)
        .property("topicModel", &VeskApplicationModel::topicModel, &VeskApplicationModel::setTopicModel)
        .property("selfmediaModel", &VeskApplicationModel::selfmediaModel, &VeskApplicationModel::setSelfmediaModel)
        .property("liveModel", &VeskApplicationModel::liveModel, &VeskApplicationModel::setLiveModel)
        .property("socialGroupModel", &VeskApplicationModel::socialGroupModel,
                  &VeskApplicationModel::setSocialGroupModel);
}

RT_DEFINE_CLASS(InformationCommentsModel, "qiv.vesk.model::InformationCommentsModel", b)
{
    b.base<os::ui::mvc::model::Model>().property("informationComments", &InformationCommentsModel::informationComments,
                                                 &InformationCommentsModel::setInformationComments);
}

// The fields are filled directly, not through the setters, so building the model announces
// nothing. `selfmediaModel` and `socialGroupModel` are of one class but two objects: what is
// loaded into one doesn't show in the other.
VeskApplicationModel::VeskApplicationModel()
    : m_homeModel(rt::toValue(rt::make<home::HomeModel>())),
      m_bestInformationModel(rt::toValue(rt::make<rivudezo::RivuDezoModel>())),
      m_topicModel(rt::toValue(rt::make<topic::TopicModel>())),
      m_selfmediaModel(rt::toValue(rt::make<selfmedia::model::SelfmediaModel>())),
      m_liveModel(rt::toValue(rt::make<live::LiveModel>())),
      m_socialGroupModel(rt::toValue(rt::make<selfmedia::model::SelfmediaModel>()))
{
}

std::shared_ptr<VeskApplicationModel> VeskApplicationModel::getInstance()
{
    // Made on first use and then held by this static. The callback given to Singletons clears it;
    // whoever still holds the pointer keeps that object alive, and a later call would build a new
    // model with six new list models.
    static std::shared_ptr<VeskApplicationModel> instance;
    if (!instance) {
        instance = rt::make<VeskApplicationModel>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

// Like the five setters after it, this takes any value without checking its type, so a caller must
// pass a model that the screens reading it can use. The text names the property in the
// announcement and must match the registered name.
void VeskApplicationModel::setHomeModel(const rt::Value& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_homeModel, model, QStringLiteral("homeModel"));
}

void VeskApplicationModel::setBestInformationModel(const rt::Value& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_bestInformationModel, model, QStringLiteral("bestInformationModel"));
}

void VeskApplicationModel::setTopicModel(const rt::Value& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_topicModel, model, QStringLiteral("topicModel"));
}

void VeskApplicationModel::setSelfmediaModel(const rt::Value& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_selfmediaModel, model, QStringLiteral("selfmediaModel"));
}

void VeskApplicationModel::setLiveModel(const rt::Value& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_liveModel, model, QStringLiteral("liveModel"));
}

void VeskApplicationModel::setSocialGroupModel(const rt::Value& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_socialGroupModel, model, QStringLiteral("socialGroupModel"));
}

std::shared_ptr<InformationCommentsModel> InformationCommentsModel::getInstance()
{
    // Same scheme as the application model, but with its own static, so the two are created
    // independently.
    static std::shared_ptr<InformationCommentsModel> instance;
    if (!instance) {
        instance = rt::make<InformationCommentsModel>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void InformationCommentsModel::setInformationComments(const rt::Value& item)
{
    // Strict comparison is asked for here, where the application model's setters leave the
    // default. The content view's two steps, empty object and then item, depend on each one
    // counting as a change.
    rt::PropertyNotifier::propertyChange(*this, m_informationComments, item, QStringLiteral("informationComments"),
                                         rt::PropertyNotifier::Equality::Strict);
}

// Covers just the classes defined above; the list models made by the constructor are not
// registered here.
void registerModelClasses()
{
    rt::registerClasses<VeskApplicationModel, InformationCommentsModel>();
}

} // namespace qiv::vesk::model
