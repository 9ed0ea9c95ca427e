/*
 * Gives a screen its action bar, with a back button and a title, and closes the screen when the
 * button is clicked. The constructor hands both controls to the actionbar helpers, which are
 * called again as skin parts arrive and when the view initialises. Subclasses steer the result
 * through instanceStyles() and closeView().
 */
#include "qiv/vesk/core/view/SubView.h"

#include "os/ui/Surface.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/broadcast/controller/BroadcastController.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Label.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(SubView, "qiv.vesk.core.view::SubView", b)
{
    b.base<os::ui::mvc::view::View>().property("btn", &SubView::btn).property("labelDisplay", &SubView::labelDisplay);
}

SubView::SubView() : m_btn(actionbar::makeBackButton()), m_labelDisplay(rt::make<tk::Label>())
{
    actionbar::apply(*this, m_btn, m_labelDisplay, true);
    m_btn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SubView::backClickHandler));
    addEventListener(QStringLiteral("creationComplete"), rt::Listener(this, &SubView::view1_creationCompleteHandler));
}

SubView::~SubView() = default;

void SubView::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    // The base handles the part first, then the actionbar helper gets its turn with the same part.
    View::partAdded(partName, instance);
    actionbar::barAdded(*this, partName, instance);
}

void SubView::initialize()
{
    // Set before the base initialises, so the styles are already in place when that runs. The
    // virtual instanceStyles() is called here rather than in the constructor, where a subclass's
    // override would not be reached.
    actionbar::setStyles(*this, instanceStyles());
    View::initialize();
}

void SubView::closeView()
{
    os::ui::Surface::viewManager()->close(toValue());
}

void SubView::view1_creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    m_labelDisplay->setText(label());
}

void SubView::linkbutton1_clickHandler(const rt::EventPtr& /*event*/)
{
    broadcast::controller::BroadcastController::getInstance()->broadcast();
}

void SubView::group_clickHandler(const rt::EventPtr& /*event*/)
{
    broadcast::controller::BroadcastController::getInstance()->broadcast();
}

void SubView::backClickHandler(const rt::EventPtr& /*event*/)
{
    // Goes through the virtual closeView(), so a subclass that overrides it also changes what the
    // back button does.
    closeView();
}

} // namespace qiv::vesk::core::view
