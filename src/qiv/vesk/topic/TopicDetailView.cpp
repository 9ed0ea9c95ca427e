/*
 * Runs a topic's page around a web view that is hidden while the share sheet is open.
 * beforeActivation picks the view state from the signed-in user and then sets the page address,
 * while shareItem hides the web view and shareClosedHandler brings it back. The share controller
 * is a shared instance, so the listener that shareItem adds to it is taken off again in the
 * destructor.
 */
#include "qiv/vesk/topic/TopicDetailView.h"

#include "os/sns/share/controller/ShareViewController.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "tk/states/State.h"

namespace qiv::vesk::topic {

RT_DEFINE_CLASS(TopicDetailView, "qiv.vesk.topic::TopicDetailView", b)
{
    b.base<core::view::DetailHtmlView>();
}

TopicDetailView::TopicDetailView()
    : DetailHtmlView({.readType = QStringLiteral("2"),
                      .readName = QStringLiteral("热话题"),
                      .collectIconField = QStringLiteral("icon"),
                      .shareImageField = QStringLiteral("icon"),
                      .sharePage = TOPIC_PAGE,
                      .commentPath = QStringLiteral("/topic"),
                      .commentContentType = QStringLiteral("4")})
{
    setStyleName(rt::Value(QStringLiteral("informationDetailView")));
    addState(rt::make<tk::State>(UNLOGIN_STATE));
    addState(rt::make<tk::State>(LOGIN_STATE));
    // Starts as signed out; beforeActivation puts in the real state.
    setCurrentState(UNLOGIN_STATE, false);
}

TopicDetailView::~TopicDetailView()
{
    // The shared controller can outlive this page. The listener is rebuilt from the same object
    // and method so that it matches the one added in shareItem.
    os::sns::share::controller::ShareViewController::getInstance()->removeEventListener(
        os::sns::share::controller::ShareViewController::CLOSED,
        rt::Listener(this, &TopicDetailView::shareClosedHandler));
}

void TopicDetailView::beforeActivation()
{
    const bool signedIn = !controller::VeskApplicationController::getInstance()->userPerson().isNullish();
    setCurrentState(signedIn ? LOGIN_STATE : UNLOGIN_STATE);
    setUri(rt::Value(itemPage()));
}

void TopicDetailView::collect()
{
    // For a signed-out user the web view is left as it is, but the base collect still runs.
    if (!controller::VeskApplicationController::getInstance()->userPerson().isNullish())
        showWebView(true);
    DetailHtmlView::collect();
}

void TopicDetailView::shareItem()
{
    showWebView(false);
    const auto app = controller::VeskApplicationController::getInstance();
    // Sharing needs a user: without one the login is started and the share sheet is not opened, so
    // no listener is added either.
    if (app->userPerson().isNullish()) {
        app->login(rt::Value::null());
        return;
    }
    const auto sharing = os::sns::share::controller::ShareViewController::getInstance();
    // Added before share is called, so that a close raised during that call is not missed.
    sharing->addEventListener(os::sns::share::controller::ShareViewController::CLOSED,
                              rt::Listener(this, &TopicDetailView::shareClosedHandler), false, 0, true);
    sharing->share(getShareContent(), toValue());
}

void TopicDetailView::shareClosedHandler(const rt::EventPtr& /*event*/)
{
    showWebView(true);
}

void TopicDetailView::fontPanelClosed()
{
    showWebView(true);
}

} // namespace qiv::vesk::topic
