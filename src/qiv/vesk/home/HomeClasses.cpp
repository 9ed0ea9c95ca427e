/*
 * Holds the home screen's shared state and registers the home classes with the runtime. The
 * setters hand the field, the new value and the property's name to PropertyNotifier instead of
 * assigning the field themselves, and the names they pass are the ones the class definition
 * registers. getInstance() builds the shared model on first use. The tab lookup works on the list
 * passed to it, not on the stored navigationList.
 */
#include "qiv/vesk/home/HomeClasses.h"

#include "os/kernel/util/CollectionUtils.h"
#include "qiv/vesk/home/HomeImageItemRenderer.h"
#include "qiv/vesk/home/HomeModel.h"
#include "qiv/vesk/home/NewHomeView.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"

namespace qiv::vesk::home {

RT_DEFINE_CLASS(HomeModel, "qiv.vesk.home::HomeModel", b)
{
    b.base<rt::EventDispatcher>()
        .property("homeViewCreated", &HomeModel::homeViewCreated, &HomeModel::setHomeViewCreated)
        .property("isImageScale", &HomeModel::isImageScale, &HomeModel::setIsImageScale)
        .property("navigationList", &HomeModel::navigationList, &HomeModel::setNavigationList)
        .property("homePages", &HomeModel::homePages, &HomeModel::setHomePages)
        .method("getNavigationSelectedIndexByInfoType", &HomeModel::getNavigationSelectedIndexByInfoType);
}

// homePages starts as an empty array, so a reader finds a list even before the first set;
// navigationList starts unset.
HomeModel::HomeModel() : m_homePages(rt::Value(rt::Array::create())) {}

std::shared_ptr<HomeModel> HomeModel::getInstance()
{
    static std::shared_ptr<HomeModel> instance;
    if (!instance) {
        instance = rt::make<HomeModel>();
        // The hook gives rt::Singletons the means to drop the instance; once it has run, the next
        // getInstance() builds a fresh model and registers the hook again.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void HomeModel::setHomeViewCreated(bool created)
{
    rt::PropertyNotifier::propertyChange(*this, m_homeViewCreated, created, QStringLiteral("homeViewCreated"));
}

void HomeModel::setIsImageScale(bool scale)
{
    rt::PropertyNotifier::propertyChange(*this, m_isImageScale, scale, QStringLiteral("isImageScale"));
}

void HomeModel::setNavigationList(const rt::Value& list)
{
    rt::PropertyNotifier::propertyChange(*this, m_navigationList, list, QStringLiteral("navigationList"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void HomeModel::setHomePages(const rt::Value& pages)
{
    rt::PropertyNotifier::propertyChange(*this, m_homePages, pages, QStringLiteral("homePages"),
                                         rt::PropertyNotifier::Equality::Strict);
}

// With the home screen's default tabs, "1" becomes "liveRoom" and gives 4, and "2" becomes "topic"
// and gives 1. No type maps to "scene".
int HomeModel::getNavigationSelectedIndexByInfoType(const QString& infoType, const rt::Value& navigations) const
{
    static const QHash<QString, QString> names{{QStringLiteral("1"), QStringLiteral("liveRoom")},
                                               {QStringLiteral("2"), QStringLiteral("topic")},
                                               {QStringLiteral("3"), QStringLiteral("information")},
                                               {QStringLiteral("4"), QStringLiteral("selfMedia")}};
    const auto name = names.constFind(infoType.toLower());
    if (name == names.cend())
        return -1;
    return os::kernel::util::CollectionUtils::getItemIndexByProperty(navigations, QStringLiteral("name"),
                                                                     rt::Value(*name));
}

void registerHomeClasses()
{
    rt::registerClasses<HomeModel, NewHomeView, HomeImageItemRenderer>();
}

} // namespace qiv::vesk::home
