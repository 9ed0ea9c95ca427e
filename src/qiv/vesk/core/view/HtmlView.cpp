/*
 * Shows a web page inside a view and keeps the web view in step with whatever lies over it. The
 * first activation that finds an address makes the web view, and later ones keep it. Opening a
 * callout or the share sheet hides the web view, and a tap on it, a closed sheet or the removal of
 * an opened view shows it again. Closing tells the page, asks the view manager to close the view
 * and then moves the web view along frame by frame until the view has gone. Since the web view may
 * not exist yet, the methods test it before use.
 */
#include "qiv/vesk/core/view/HtmlView.h"

#include "os/mobile/media/WebView.h"
#include "os/sns/share/controller/ShareViewController.h"
#include "os/ui/Surface.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/navigation/INavigation.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/ScreenAudit.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/IEventDispatcher.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/navigators/View.h"
#include "tk/text/Label.h"
#include "tk/transitions/SlideViewTransition.h"

#include <QUuid>

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(HtmlView, "qiv.vesk.core.view::HtmlView", b)
{
    b.base<os::ui::mvc::view::View>()
        .property("webView", &HtmlView::webView)
        .property("btn", &HtmlView::btn)
        .property("labelDisplay", &HtmlView::labelDisplay)
        .property("slideViewTransition", &HtmlView::slideViewTransition)
        .property("coverGroup", &HtmlView::coverGroup)
        .method("openView",
                [](HtmlView& view, const rt::ValueList& args) {
                    // Only an omitted container falls back to APPLICATION, as an explicit null is
                    // not undefined and is passed on. An omitted fifth argument counts as true, so
                    // a script call with just a view restores the page afterwards.
                    const rt::Value container = rt::argumentOr(args, 1);
                    const rt::Value restore = rt::argumentOr(args, 4);
                    return view.openView(
                        rt::argumentOr(args, 0),
                        container.isUndefined() ? rt::Value(os::ui::mvc::ViewManager::APPLICATION) : container,
                        rt::argumentOr(args, 2, rt::Value::null()), rt::argumentOr(args, 3, rt::Value::null()),
                        restore.isUndefined() || restore.toBoolean());
                })
        .method("share", &HtmlView::share);
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("HtmlView"));
    return log;
}

// The view class a page names; null (logged) for an unknown name or a class
// that is no view.
const rt::Class* viewClassNamed(const QString& name)
{
    const rt::Class* cls = rt::ClassRegistry::instance().find(name);
    if (cls && cls->isSubclassOf(tk::View::staticClass()) && cls->canCreate())
        return cls;
    logger().error(QStringLiteral("'{0}' names no view class: nothing is opened"), name);
    return nullptr;
}

} // namespace

HtmlView::HtmlView()
    : m_btn(actionbar::makeBackButton()),
      m_labelDisplay(rt::make<tk::Label>()),
      m_slideViewTransition(rt::make<tk::SlideViewTransition>())
{
    actionbar::apply(*this, m_btn, m_labelDisplay, false);
    m_btn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &HtmlView::backClickHandler));
    // Listens on the view itself, so taps on its children arrive here by bubbling and clickHandler
    // finds out where they began.
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &HtmlView::clickHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &HtmlView::activateHandler));
}

HtmlView::~HtmlView()
{
    stopFollowing();
}

std::shared_ptr<tk::Group> HtmlView::coverGroup() const
{
    return partAs<tk::Group>(QStringLiteral("coverGroup"));
}

void HtmlView::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    View::partAdded(partName, instance);
    actionbar::barAdded(*this, partName, instance);
}

void HtmlView::initialize()
{
    // The styles are set before the base step so that they are in place when it runs.
    actionbar::setStyles(*this, instanceStyles());
    View::initialize();
}

void HtmlView::setAudit(const rt::Value& /*type*/)
{
    recordViewOpen(rt::toValue(navigation()), rt::Value::null());
}

void HtmlView::activateHandler(const rt::EventPtr& /*event*/)
{
    setAudit(rt::Value(QString()));
    // Each activation is audited, but the page is made once: coming back to this view keeps the
    // web view and its state. Without an address nothing is stored, so a later activation tries
    // again.
    if (m_webView || !m_makesWebView)
        return;
    const rt::Value address = uri();
    if (address.isNullish() || address.toString().isEmpty()) {
        logger().error(QStringLiteral("the page screen '{0}' has no uri: no page is made"), getClass().name());
        return;
    }
    m_webView = rt::make<os::mobile::media::WebView>();
    m_webView->setPercentWidth(100);
    m_webView->setPercentHeight(100);
    // The suffix begins with "&", so the address must already have a query: "page?id=7" becomes
    // "page?id=7&uid=" and a new identifier. Each web view thus loads an address of its own.
    m_webView->setUri(address.toString() + QStringLiteral("&uid=") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    addElement(m_webView);
}

void HtmlView::clickHandler(const rt::EventPtr& event)
{
    if (!m_webView)
        return;
    const rt::ObjectPtr target = event->target();
    // Climbs from the tapped object towards this view, and the nearest match decides: a label
    // inside a callout button hides the web view, a tap on the web view shows it. A tap that meets
    // neither changes nothing.
    for (auto* at = dynamic_cast<tk::DisplayObject*>(target.get()); at && at != this; at = at->parent()) {
        if (dynamic_cast<os::ui::control::CalloutButton*>(at))
            return m_webView->setWebViewVisible(false);
        if (at == m_webView.get())
            return m_webView->setWebViewVisible(true);
    }
}

void HtmlView::backClickHandler(const rt::EventPtr& /*event*/)
{
    closeView();
}

void HtmlView::closeView()
{
    m_closing = true;
    if (m_webView)
        m_webView->call(CLOSE_VIEW);
    os::ui::Surface::viewManager()->close(toValue());
    // A second call while the slide is being followed must not add another frame listener, because
    // m_follow holds one handle and the first could then no longer be removed.
    if (!m_webView || m_follow)
        return;
    // The loop calls the view only while it lives, holding it for the call.
    m_follow = rt::Loop::addFrameListener(this, [this] { followSlide(); });
}

void HtmlView::followSlide()
{
    // The stage is drawn at the runtime's density: one unit is one pixel.
    const QRectF port = m_webView->viewPort();
    // Ends when the view has left the stage or the port, as placed in the last frame, lies beyond
    // the right edge. With a width of 400, a port at 400 is still followed and one at 401 stops
    // the loop.
    if (!m_closing || !stage() || port.x() > width()) {
        m_closing = false;
        return stopFollowing();
    }
    // Only x follows the view; the port keeps its top and its size.
    m_webView->setViewPort(QRectF(x(), port.y(), port.width(), port.height()));
}

void HtmlView::stopFollowing()
{
    if (m_follow)
        rt::Loop::removeFrameListener(m_follow);
    m_follow = 0;
}

rt::Value HtmlView::openView(const rt::Value& view, const rt::Value& container, const rt::Value& data,
                             const rt::Value& context, bool restoreOnRemove)
{
    // The page's own record carries the page onwards; no record (or a plain value) gets a new one.
    const rt::Value record = context.isObject() ? context : rt::Value(rt::PlainObject::create());
    // Writes into the caller's own object when one was given, even if no view is opened in the
    // end. The value is null while this view has no web view.
    record.set(PARENT_WEB_VIEW, rt::toValue(m_webView));
    rt::ObjectPtr instance;
    if (view.isString()) {
        if (const rt::Class* cls = viewClassNamed(view.stringValue()))
            instance = cls->newInstance();
    } else if (const auto cls = view.as<rt::Class>()) {
        // A class object must be the very one registered under its name; another class with the
        // same name is not created, and the call returns null.
        if (const rt::Class* known = viewClassNamed(cls->qualifiedName()); known == cls.get())
            instance = cls->newInstance();
    } else if (auto given = view.as<tk::UIComponent>()) {
        // An instance may be any component (a panel over the page, say).
        instance = std::move(given);
    } else {
        logger().error(QStringLiteral("'{0}' is no view: nothing is opened"), view.toString());
    }
    const auto shown = std::dynamic_pointer_cast<tk::UIComponent>(instance);
    if (!shown)
        return rt::Value::null();
    // Added before the view opens, and weakly, so an opened view that outlives this page does not
    // keep it alive.
    if (restoreOnRemove)
        shown->addEventListener(tk::ComponentEvent::REMOVED_FROM_STAGE,
                                rt::Listener(this, &HtmlView::openedViewRemovedHandler), false, 0, true);
    os::ui::Surface::viewManager()->open(rt::toValue(shown), container, data, record);
    return rt::toValue(shown);
}

void HtmlView::openedViewRemovedHandler(const rt::EventPtr& /*event*/)
{
    // One frame later, when the leaving screen has made room for the page.
    auto handle = std::make_shared<rt::Loop::Handle>(0);
    *handle = rt::Loop::addFrameListener(this, [this, handle] {
        // Removes itself first so that it runs once. The handle is known only after
        // addFrameListener returns, hence the shared holder that the lambda reads later.
        rt::Loop::removeFrameListener(*handle);
        if (m_webView)
            m_webView->setWebViewVisible(true);
    });
}

void HtmlView::share(const rt::Value& content)
{
    const auto app = controller::VeskApplicationController::getInstance();
    // Signing in does not resume the share: the content is dropped and the user has to share
    // again.
    if (app->userPerson().isNullish()) {
        app->login(rt::Value::null());
        return;
    }
    // Hidden before the sheet is asked for; if no sheet comes back to listen to, the last branch
    // shows the web view again at once, as no CLOSED event would do it.
    if (m_webView)
        m_webView->setWebViewVisible(false);
    const rt::Value sheet = os::sns::share::controller::ShareViewController::getInstance()->share(content, toValue());
    // A cancelled sheet gives the page back; a picked target goes on sharing
    // over the snapshot, which a tap turns back into the page.
    if (const auto dispatcher = sheet.as<rt::IEventDispatcher>())
        dispatcher->addEventListener(os::sns::share::controller::ShareViewController::CLOSED,
                                     rt::Listener(this, &HtmlView::shareClosedHandler), false, 0, true);
    else if (m_webView)
        m_webView->setWebViewVisible(true);
}

void HtmlView::shareClosedHandler(const rt::EventPtr& /*event*/)
{
    if (m_webView)
        m_webView->setWebViewVisible(true);
}

} // namespace qiv::vesk::core::view
