#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::home {

// The home screen's shared slots, with no behaviour attached. Announced as
// "propertyChange". getInstance() is the shared one (rt::Singletons); the
// app's model holds an instance of its own. It also maps an information
// type to the home tab that shows it.
class HomeModel : public rt::EventDispatcher {
    RT_OBJECT
public:
    HomeModel();
    static std::shared_ptr<HomeModel> getInstance();

    bool homeViewCreated() const { return m_homeViewCreated; }
    void setHomeViewCreated(bool created);
    bool isImageScale() const { return m_isImageScale; }
    void setIsImageScale(bool scale);
    const rt::Value& navigationList() const { return m_navigationList; }
    void setNavigationList(const rt::Value& list);
    const rt::Value& homePages() const { return m_homePages; }
    void setHomePages(const rt::Value& pages);

    // The index in `navigations` of the first entry named after the
    // information type (lower-cased: "1" "liveRoom", "2" "topic",
    // "3" "information", "4" "selfMedia"); -1 for another type or when no
    // entry bears the name.
    int getNavigationSelectedIndexByInfoType(const QString& infoType, const rt::Value& navigations) const;

private:
    bool m_homeViewCreated = false;
    bool m_isImageScale = false;
    rt::Value m_navigationList;
    rt::Value m_homePages;
};

} // namespace qiv::vesk::home
