/*
 * Asks the user to confirm signing out, with a sheet of two buttons at the bottom of a dimmed
 * screen. The constructor builds the layers and ties each click to quit or cancel. Cancelling only
 * closes the sheet, while quitting stops the message inbox and then signs out, in that order.
 */
#include "qiv/vesk/usercenter/view/QuitLoginView.h"

#include "os/ui/Surface.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(QuitLoginView, "qiv.vesk.usercenter.view::QuitLoginView", b)
{
    using C = QuitLoginView;
    // The two buttons' actions are registered as well as the controls, so both can be reached by
    // name at run time.
    b.base<os::ui::mvc::view::Content>()
        .property("holder", &C::holder)
        .property("quitBtn", &C::quitBtn)
        .property("cancelBtn", &C::cancelBtn)
        .method("quit", &C::quit)
        .method("cancel", &C::cancel);
}

QuitLoginView::QuitLoginView()
    : m_backdrop(rt::make<tk::Group>()),
      m_holder(rt::make<tk::Group>()),
      m_quitBtn(rt::make<os::ui::template_::flat::HighlightButton>()),
      m_cancelBtn(rt::make<os::ui::template_::flat::HighlightButton>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    m_backdrop->setPercentWidth(100);
    m_backdrop->setPercentHeight(100);
    const auto shade = rt::make<tk::Rect>();
    shade->setPercentWidth(100);
    shade->setPercentHeight(100);
    shade->setFill(rt::make<tk::SolidColor>(0x000000, 0.5));
    m_backdrop->addElement(shade);
    // A click outside the sheet counts as cancelling. The listener holds a bare pointer to this
    // view, which is sound only while the backdrop does not outlive it.
    m_backdrop->addEventListener(tk::MouseEvent::CLICK,
                                 rt::Listener::function([this](const rt::EventPtr&) { cancel(); }));
    // Added before the holder, so the shade lies beneath the buttons and does not cover them.
    addElement(m_backdrop);

    m_holder->setPercentWidth(100);
    m_holder->setBottom(0);
    const auto layout = rt::make<tk::VerticalLayout>();
    layout->setGap(8);
    m_holder->setLayout(layout);
    const auto panel = rt::make<tk::Rect>();
    panel->setPercentWidth(100);
    panel->setPercentHeight(100);
    // Left out of the layout so that the panel takes no row of its own. The buttons alone are
    // stacked: 48 + 8 + 48 gives a height of 104.
    panel->setIncludeInLayout(false);
    panel->setFill(rt::make<tk::SolidColor>(0xF2F2F2));
    m_holder->addElement(panel);
    // The order of the pairs is the order on screen, with quit above cancel. The pairs copy the
    // shared pointers, so the loop sets up the same buttons that the members hold.
    for (const auto& [made, label] : {std::pair{m_quitBtn, QUIT_LABEL}, std::pair{m_cancelBtn, CANCEL_LABEL}}) {
        made->setLabel(label);
        made->setPercentWidth(100);
        made->setHeight(48);
        m_holder->addElement(made);
    }
    m_quitBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this](const rt::EventPtr&) { quit(); }));
    m_cancelBtn->addEventListener(tk::MouseEvent::CLICK,
                                  rt::Listener::function([this](const rt::EventPtr&) { cancel(); }));
    addElement(m_holder);
}

QuitLoginView::~QuitLoginView() = default;

void QuitLoginView::cancel()
{
    // The manager is told which content to close by this view's own value.
    os::ui::Surface::viewManager()->close(toValue());
}

void QuitLoginView::quit()
{
    // The inbox first: its poll would otherwise ask for the next user's messages as this one.
    os::ui::collaboration::message::MessageController::getInstance()->dispose(true);
    // Reached only after dispose has returned, so the inbox is already shut down when the sign-out
    // begins.
    controller::VeskApplicationController::getInstance()->logout();
}

} // namespace qiv::vesk::usercenter::view
