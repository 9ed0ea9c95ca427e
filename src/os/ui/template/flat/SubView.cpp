/*
 * Builds a screen with two link buttons and exposes its settings as properties that announce their
 * changes. The constructor fills the navigation and action areas and connects two events: a click
 * on the back button runs through btnClickHandler() and closeView() to the view manager, and the
 * view's initialize event runs appComplete(), which picks the title height from the application's
 * density. Each setter ignores an equal value and otherwise stores the new one before it
 * dispatches.
 */
#include "os/ui/template/flat/SubView.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/transitions/SlideViewTransition.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(SubView, "os.ui.template.flat::SubView", b)
{
    b.base<mvc::view::View>()
        .property("btn", &SubView::btn)
        .property("nBtn", &SubView::nBtn)
        .property("slideViewTransition", &SubView::slideViewTransition, &SubView::setSlideViewTransition)
        .property("settingUri", &SubView::settingUri, &SubView::setSettingUri)
        .property("titleHeight", &SubView::titleHeight, &SubView::setTitleHeight)
        .property("applicationDPI", &SubView::applicationDPI);
}

SubView::SubView()
    : m_btn(rt::make<control::LinkButton>()),
      m_nBtn(rt::make<control::LinkButton>()),
      m_slideViewTransition(rt::make<tk::SlideViewTransition>())
{
    setStyleName(QStringLiteral("view"));
    m_btn->setStyle(QStringLiteral("icon"), BACK_ICON);
    m_btn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SubView::btnClickHandler));
    setNavigationContent({m_btn});
    setActionContent({m_nBtn});
    setNavigationLayout(rt::make<tk::BasicLayout>());
    setActionLayout(rt::make<tk::BasicLayout>());
    setTitleLayout(rt::make<tk::HorizontalLayout>());
    setFootLayout(rt::make<tk::HorizontalLayout>());
    addEventListener(tk::ComponentEvent::INITIALIZE, rt::Listener(this, &SubView::appComplete));
}

SubView::~SubView() = default;

void SubView::setSlideViewTransition(const std::shared_ptr<tk::SlideViewTransition>& transition)
{
    // Transitions compare by pointer, so another object with the same settings still counts as a
    // change.
    if (transition == m_slideViewTransition)
        return;
    // Exchanging first means a listener that reads the property back during the dispatch already
    // gets the new transition.
    const auto old = std::exchange(m_slideViewTransition, transition);
    dispatchPropertyChange(QStringLiteral("slideViewTransition"), rt::toValue(old), rt::toValue(transition));
}

void SubView::setSettingUri(const QString& uri)
{
    if (uri == m_settingUri)
        return;
    const QString old = std::exchange(m_settingUri, uri);
    dispatchPropertyChange(QStringLiteral("settingUri"), old, uri);
}

void SubView::setTitleHeight(double height)
{
    if (height == m_titleHeight)
        return;
    const double old = std::exchange(m_titleHeight, height);
    dispatchPropertyChange(QStringLiteral("titleHeight"), old, height);
}

double SubView::applicationDPI() const
{
    return util::DpiUtil::applicationDPI();
}

double SubView::titleHeightFor(double dpi)
{
    // Only exact densities match, with no scaling or nearest class: 320 gives 96, but 300 falls
    // through to 36, just as 160 does.
    if (dpi == 640)
        return 192;
    if (dpi == 480)
        return 144;
    if (dpi == 320)
        return 96;
    if (dpi == 240)
        return 74;
    if (dpi == 120)
        return 37;
    return 36;
}

void SubView::appComplete(const rt::EventPtr& event)
{
    // An initialize event that reaches this listener with another object as its target must not
    // set the height.
    if (event->target().get() != this)
        return;
    // This replaces a title height that a caller set before initialisation; one set afterwards
    // stays.
    setTitleHeight(titleHeightFor(applicationDPI()));
}

void SubView::closeView()
{
    Surface::viewManager()->close(toValue());
}

void SubView::btnClickHandler(const rt::EventPtr&)
{
    closeView();
}

} // namespace os::ui::template_::flat
