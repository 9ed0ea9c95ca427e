#include "qiv/vesk/home/HomeClasses.h"

#include "qiv/vesk/home/HomeModel.h"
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
        .property("homePages", &HomeModel::homePages, &HomeModel::setHomePages);
}

HomeModel::HomeModel() : m_homePages(rt::Value(rt::Array::create())) {}

std::shared_ptr<HomeModel> HomeModel::getInstance()
{
    static std::shared_ptr<HomeModel> instance;
    if (!instance) {
        instance = rt::make<HomeModel>();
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

void registerHomeClasses()
{
    rt::registerClasses<HomeModel>();
}

} // namespace qiv::vesk::home
