/*
 * Passes the application's first view and its data down to the navigator that its skin supplies.
 * Each setter stores its value and tries to hand both over at once; while the skin has no
 * navigator yet, the values wait here and the part's arrival hands them over.
 */
#include "tk/navigators/ViewNavigatorApplication.h"

#include "rt/core/Class.h"
#include "tk/navigators/ViewNavigator.h"

namespace tk {

RT_DEFINE_CLASS(ViewNavigatorApplication, "tk.navigators::ViewNavigatorApplication", b)
{
    b.base<Application>()
        .property("navigator", &ViewNavigatorApplication::navigator)
        .property("firstView", &ViewNavigatorApplication::firstView, &ViewNavigatorApplication::setFirstView)
        .property("firstViewData", &ViewNavigatorApplication::firstViewData,
                  &ViewNavigatorApplication::setFirstViewData);
}

ViewNavigatorApplication::ViewNavigatorApplication()
{
    declareSkinPart(NAVIGATOR);
}

ViewNavigatorApplication::~ViewNavigatorApplication() = default;

std::shared_ptr<ViewNavigator> ViewNavigatorApplication::navigator() const
{
    return partAs<ViewNavigator>(NAVIGATOR);
}

void ViewNavigatorApplication::setFirstView(const rt::Value& viewClass)
{
    m_firstView = viewClass;
    handFirstView();
}

void ViewNavigatorApplication::setFirstViewData(const rt::Value& data)
{
    m_firstViewData = data;
    handFirstView();
}

void ViewNavigatorApplication::handFirstView() const
{
    const auto navigator = this->navigator();
    if (!navigator)
        return;
    // A null value is not passed on, so a navigator that already has a first view of its own keeps
    // it when the application names none. The data below is tested separately for the same reason.
    if (!m_firstView.isNullish())
        navigator->setFirstView(m_firstView);
    if (!m_firstViewData.isNullish())
        navigator->setFirstViewData(m_firstViewData);
}

void ViewNavigatorApplication::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    Application::partAdded(partName, instance);
    if (partName == NAVIGATOR)
        handFirstView();
}

} // namespace tk
