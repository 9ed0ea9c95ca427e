#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::model {

// The feature list models that several screens share, each made with the
// singleton: `homeModel` (a HomeModel of its own), `bestInformationModel`
// (the branded article column), `topicModel`, `selfmediaModel`,
// `liveModel` (shared by the live schedule and radio screens) and
// `socialGroupModel` (a second, separate chat-channel model). Each is
// announced as "propertyChange" when replaced.
//
// Lifetime: a singleton until exit (rt::Singletons).
class VeskApplicationModel : public rt::EventDispatcher {
    RT_OBJECT
public:
    VeskApplicationModel();
    static std::shared_ptr<VeskApplicationModel> getInstance();

    const rt::Value& homeModel() const { return m_homeModel; }
    void setHomeModel(const rt::Value& model);
    const rt::Value& bestInformationModel() const { return m_bestInformationModel; }
    void setBestInformationModel(const rt::Value& model);
    const rt::Value& topicModel() const { return m_topicModel; }
    void setTopicModel(const rt::Value& model);
    const rt::Value& selfmediaModel() const { return m_selfmediaModel; }
    void setSelfmediaModel(const rt::Value& model);
    const rt::Value& liveModel() const { return m_liveModel; }
    void setLiveModel(const rt::Value& model);
    const rt::Value& socialGroupModel() const { return m_socialGroupModel; }
    void setSocialGroupModel(const rt::Value& model);

private:
    rt::Value m_homeModel;
    rt::Value m_bestInformationModel;
    rt::Value m_topicModel;
    rt::Value m_selfmediaModel;
    rt::Value m_liveModel;
    rt::Value m_socialGroupModel;
};

} // namespace qiv::vesk::model
