/*
 * Shows a web sign-in page and starts the sign-in when the view is activated. The constructor
 * builds the back button and the title once; activateHandler then checks the context entry and
 * either closes the view or starts a new controller. The web view comes later, with the first
 * loadPage call, so webView() is null until then. Success travels from the controller through
 * authoriseSuccessHandler to the view's own listeners.
 */
#include "os/sns/oauth/view/OauthHtmlView.h"

#include "os/mobile/media/WebView.h"
#include "os/sns/oauth/controller/SinaOauthController.h"
#include "os/sns/oauth/core/IOauthModel.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Label.h"

namespace os::sns::oauth::view {

RT_DEFINE_CLASS(OauthHtmlView, "os.sns.oauth.view::OauthHtmlView", b)
{
    b.base<ui::mvc::view::View>()
        .property("oauthorController", &OauthHtmlView::oauthorController)
        .property("btn", &OauthHtmlView::btn)
        .property("labelDisplay", &OauthHtmlView::labelDisplay)
        .property("webView", &OauthHtmlView::webView)
        .method("loadPage", &OauthHtmlView::loadPage)
        .method("closeView", &OauthHtmlView::closeView);
}

OauthHtmlView::OauthHtmlView() : m_btn(rt::make<ui::control::LinkButton>()), m_labelDisplay(rt::make<tk::Label>())
{
    setClassifier(HTTP);
    setPercentWidth(100);
    setPercentHeight(100);
    auto arrow = rt::make<ui::control::Icon>();
    arrow->setFontFamily(ui::mvc::view::Style::DEFAULT_ICON_FONT_FAMILY);
    arrow->setFontSize(ui::mvc::view::Style::DEFAULT_ICON_FONT_SIZE);
    // The glyph is a private-use code point, so it needs the icon font set above to show as a
    // symbol.
    arrow->setText(QString(QChar(BACK_GLYPH)));
    m_btn->setId(QStringLiteral("btn"));
    m_btn->setStyle(QStringLiteral("icon"), rt::toValue(arrow));
    m_btn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &OauthHtmlView::backClickHandler));
    setNavigationContent({m_btn});
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setStyle(QStringLiteral("fontSize"), 18.0);
    m_labelDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    auto title = rt::make<tk::Group>();
    title->addElement(m_labelDisplay);
    setTitleContent({title});
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &OauthHtmlView::activateHandler));
}

OauthHtmlView::~OauthHtmlView() = default;

void OauthHtmlView::activateHandler(const rt::EventPtr&)
{
    const rt::Value entryValue = context();
    const auto entry = entryValue.as<core::IOauthModel>();
    // The previous controller may outlive the reset below if something else holds it; without this
    // removal its late success would still reach the view.
    if (m_oauthorController)
        m_oauthorController->removeEventListener(core::OauthController::AUTHORIZE_SUCCESS,
                                                 rt::Listener(this, &OauthHtmlView::authoriseSuccessHandler));
    m_oauthorController.reset();
    // Both comparisons are exact. An entry read from an element without `oauthMethod` has ""
    // there, so it closes the view even when its name is "sinaWeibo".
    if (!entry || entry->oauthMethod() != WEB || entry->name() != SINA_WEIBO) {
        closeView();
        return;
    }
    m_oauthorController = rt::make<controller::SinaOauthController>(toValue(), entryValue);
    // Listening comes before authorize(), so a success raised during that call is not missed.
    m_oauthorController->addEventListener(core::OauthController::AUTHORIZE_SUCCESS,
                                          rt::Listener(this, &OauthHtmlView::authoriseSuccessHandler));
    m_oauthorController->authorize();
}

void OauthHtmlView::authoriseSuccessHandler(const rt::EventPtr& event)
{
    // The current target is the controller that is reporting. Removing the listener from it makes
    // the handler one-shot; a later activation registers again on its new controller.
    if (const auto from = std::dynamic_pointer_cast<rt::IEventDispatcher>(event->currentTarget()))
        from->removeEventListener(event->type(), rt::Listener(this, &OauthHtmlView::authoriseSuccessHandler));
    dispatchEvent(event);
}

void OauthHtmlView::backClickHandler(const rt::EventPtr&)
{
    closeView();
}

void OauthHtmlView::loadPage(const QString& address)
{
    setUri(rt::Value(address));
    if (!m_webView) {
        m_webView = rt::make<mobile::media::WebView>();
        m_webView->setPercentWidth(100);
        m_webView->setPercentHeight(100);
        addElementAt(m_webView, 0);
    }
    // Runs for the first address and for later ones, which reuse the same web view.
    m_webView->setUri(address);
}

void OauthHtmlView::closeView()
{
    ui::Surface::viewManager()->close(toValue());
}

} // namespace os::sns::oauth::view
