/*
 * Wraps a Qt WebEngine view in a NativeOverlay and turns what the engine reports into events on
 * this object. The page asks navigationRequested before a navigation, while address, loading and
 * focus signals reach their handlers through engineCallback, which lets listeners dispose the view
 * in the middle of a call. prepareApplication has to run before the application object is built,
 * and install before the factory is asked for an engine view. The overlay owns the widget, so
 * dispose cuts the connections first and then drops the overlay.
 */
#include "tk/native/WebEngineNativeWebView.h"

#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/loop/Guarded.h"
#include "tk/display/StageRoot.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/LocationChangeEvent.h"
#include "tk/native/NativeOverlay.h"
#include "tk/native/NativeWebViewFactory.h"

#include <QApplication>
#include <QPainter>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(WebEngineNativeWebView, "tk.native::WebEngineNativeWebView", b)
{
    b.base<rt::EventDispatcher>()
        .implements<INativeWebView>()
        .property("location", &WebEngineNativeWebView::location)
        .property("title", &WebEngineNativeWebView::title)
        .property("isHistoryBackEnabled", &WebEngineNativeWebView::isHistoryBackEnabled)
        .property("isHistoryForwardEnabled", &WebEngineNativeWebView::isHistoryForwardEnabled);
}

namespace {
const QString JAVASCRIPT_PREFIX = QStringLiteral("javascript:");

// Requests for the app's schemes that no listener cancelled: the engine gets nothing.
class AppSchemeRefusal : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

void announce(rt::EventDispatcher& view, const QString& type)
{
    if (view.hasEventListener(type))
        view.dispatchEvent(rt::makeEvent(type));
}

void installAppSchemeHandlers()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    for (const QString& scheme : WebEngineNativeWebView::appSchemes()) {
        const QByteArray name = scheme.toLatin1();
        // The default profile is shared between views, so views after the first find the handlers
        // in place.
        if (profile->urlSchemeHandler(name))
            continue;
        // The profile owns the handler (it lives as long as the profile uses it).
        profile->installUrlSchemeHandler(name, new AppSchemeRefusal(profile));
    }
}
} // namespace

// The engine's page, asking its view before every navigation.
class WebEngineNativeWebView::Page : public QWebEnginePage {
public:
    Page(WebEngineNativeWebView* owner, QObject* parent) : QWebEnginePage(parent), m_owner(owner) {}
    // The page can outlive its owner when the widget's deletion is put off; from then on it
    // accepts requests without asking.
    void forgetOwner() { m_owner = nullptr; }

protected:
    // Called by the engine before it navigates; returning false drops the navigation.
    bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) override
    {
        return !m_owner || m_owner->navigationRequested(url, isMainFrame);
    }

private:
    WebEngineNativeWebView* m_owner;
};

const QStringList& WebEngineNativeWebView::appSchemes()
{
    static const QStringList schemes = {QStringLiteral("tuoba"), QStringLiteral("applink"), QStringLiteral("doclink")};
    return schemes;
}

void WebEngineNativeWebView::prepareApplication()
{
    // Qt needs both this attribute and the custom schemes set before the application object
    // exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    for (const QString& name : appSchemes()) {
        // An unknown name yields a scheme with an empty name, so equal names mean it is registered
        // already and a second call adds nothing.
        if (QWebEngineUrlScheme::schemeByName(name.toLatin1()).name() == name.toLatin1())
            continue;
        QWebEngineUrlScheme scheme(name.toLatin1());
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

void WebEngineNativeWebView::install()
{
    NativeWebViewFactory::setMaker([]() -> INativeWebViewPtr {
        // Checked for each view rather than once at install; null makes the factory fall back to
        // the stub.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return nullptr;
        return rt::make<WebEngineNativeWebView>();
    });
}

WebEngineNativeWebView::WebEngineNativeWebView()
{
    // The engine's widgets need a widget application; without one the view is disposed from the start.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // With the flag set, dispose() returns at once, also when called from the destructor.
        m_disposed = true;
        return;
    }
    installAppSchemeHandlers();
    auto view = std::make_unique<QWebEngineView>();
    m_view = view.get();
    m_page = new Page(this, m_view); // the view owns its page
    m_view->setPage(m_page);
    // The view is the context object, so the connection ends with it and the lambda's `this` is
    // not used after the widget is deleted.
    QObject::connect(m_page, &QWebEnginePage::urlChanged, m_view,
                     [this] { engineCallback(LocationChangeEvent::LOCATION_CHANGE, [this] { urlChanged(); }); });
    QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view, [this](const QWebEngineLoadingInfo& info) {
        engineCallback(rt::Event::COMPLETE, [&] { loadingChanged(info); });
    });
    // This signal comes from the application and reports focus moves between all its widgets;
    // focusChanged picks out those that cross the view's edge. The connection is kept so that
    // dispose can cut it separately from the page's.
    m_focusConnection = QObject::connect(qApp, &QApplication::focusChanged, m_view, [this](QWidget* old, QWidget* now) {
        engineCallback(FocusEvent::FOCUS_IN, [&] { focusChanged(old, now); });
    });
    // Ownership moves to the overlay here. engineCallback dereferences m_overlay whenever the view
    // is not disposed, so the two must stay in step.
    m_overlay = std::make_unique<NativeOverlay>(std::move(view));
}

WebEngineNativeWebView::~WebEngineNativeWebView()
{
    dispose();
}

// Runs a handler for the engine in such a way that a listener may dispose this object or drop its
// last reference.
template <class Call>
void WebEngineNativeWebView::engineCallback(const QString& eventType, Call&& call)
{
    if (m_disposed)
        return;
    // The order of these two locals matters. They are released in reverse, so if keepAlive held
    // the last reference, the destructor runs while the scope is still open, and the overlay puts
    // off deleting a widget whose own call has not returned.
    const NativeOverlay::CallbackScope scope(*m_overlay);
    const auto keepAlive = weak_from_this().lock();
    rt::runGuarded("the web view", eventType, std::forward<Call>(call));
}

void WebEngineNativeWebView::setStage(StageRoot* stage)
{
    if (m_overlay)
        m_overlay->setStage(stage);
}

StageRoot* WebEngineNativeWebView::stage() const
{
    return m_overlay ? m_overlay->stage() : nullptr;
}

void WebEngineNativeWebView::setViewPort(const QRectF& rect)
{
    // Stored even without an overlay, because snapshot() takes its size from it.
    m_viewPort = rect;
    if (m_overlay)
        m_overlay->setPixelRect(rect);
}

void WebEngineNativeWebView::loadURL(const QString& url)
{
    if (!m_view)
        return;
    // The script is percent-decoded first: javascript:f(%22a%22) runs f("a").
    if (url.startsWith(JAVASCRIPT_PREFIX, Qt::CaseInsensitive)) {
        // As a browser's address bar: the script runs in the page, which stays where it is.
        m_page->runJavaScript(QUrl::fromPercentEncoding(url.mid(JAVASCRIPT_PREFIX.size()).toUtf8()));
        return;
    }
    m_view->load(QUrl(url));
}

void WebEngineNativeWebView::loadString(const QString& text, const QString& mimeType, const QString& baseUrl)
{
    if (!m_view)
        return;
    // Set before the call because setContent loads through a data: address, which
    // navigationRequested must recognise as the app's own content.
    m_contentPending = true;
    // The charset has to match the UTF-8 bytes passed below; text/plain becomes
    // text/plain;charset=UTF-8.
    const QString type = mimeType.isEmpty() ? QStringLiteral("text/html") : mimeType;
    m_view->setContent(text.toUtf8(), type + QStringLiteral(";charset=UTF-8"),
                       QUrl(baseUrl.isEmpty() ? QStringLiteral("about:blank") : baseUrl));
}

void WebEngineNativeWebView::reload()
{
    if (m_view)
        m_view->reload();
}

void WebEngineNativeWebView::stop()
{
    if (m_view)
        m_view->stop();
}

void WebEngineNativeWebView::historyBack()
{
    if (m_view)
        m_view->back();
}

void WebEngineNativeWebView::historyForward()
{
    if (m_view)
        m_view->forward();
}

void WebEngineNativeWebView::assignFocus(const QString& direction)
{
    if (!m_view)
        return;
    // The tab reasons tell the widget that focus arrived by keyboard traversal, backwards for "up"
    // and forwards for "down".
    const Qt::FocusReason reason = direction == QLatin1String("up")     ? Qt::BacktabFocusReason
                                   : direction == QLatin1String("down") ? Qt::TabFocusReason
                                                                        : Qt::OtherFocusReason;
    m_view->setFocus(reason);
}

void WebEngineNativeWebView::dispose()
{
    if (m_disposed)
        return;
    // Set before the teardown, so a nested dispose() returns and late engine signals stop in
    // engineCallback.
    m_disposed = true;
    QObject::disconnect(m_focusConnection);
    if (m_page) {
        // The page may live on until a later turn, so it must forget this object before the
        // overlay goes.
        m_page->forgetOwner();
        QObject::disconnect(m_page, nullptr, m_view, nullptr);
        m_page = nullptr;
    }
    // Deletes the view (with its page) now, or after the engine call under way.
    m_overlay.reset();
}

QString WebEngineNativeWebView::location() const
{
    // The encoded form, as in the navigation events: a space in the path reads %20.
    return m_view ? QString::fromUtf8(m_view->url().toEncoded()) : QString();
}

QString WebEngineNativeWebView::title() const
{
    return m_view ? m_view->title() : QString();
}

bool WebEngineNativeWebView::isHistoryBackEnabled() const
{
    return m_view && m_view->history()->canGoBack();
}

bool WebEngineNativeWebView::isHistoryForwardEnabled() const
{
    return m_view && m_view->history()->canGoForward();
}

QImage WebEngineNativeWebView::snapshot() const
{
    QImage image(std::max(1, qRound(m_viewPort.width())), std::max(1, qRound(m_viewPort.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // A view that is not on the window leaves the image white. The grabbed pixmap is stretched to
    // the image, so its own pixel size need not match the view port.
    if (m_view && m_overlay && m_overlay->isShown()) {
        QPainter painter(&image);
        painter.drawPixmap(image.rect(), m_view->grab());
    }
    return image;
}

bool WebEngineNativeWebView::navigationRequested(const QUrl& url, bool mainFrame)
{
    // Navigations inside frames go ahead unasked; listeners hear only of the main page.
    if (!mainFrame || m_disposed)
        return true;
    // The flag serves for one request. Content from loadString passes without an event, while a
    // later data: address opened by the page is put to the listeners.
    if (m_contentPending && url.scheme() == QLatin1String("data")) {
        m_contentPending = false;
        return true;
    }
    if (!hasEventListener(LocationChangeEvent::LOCATION_CHANGING))
        return true;
    // The engine waits for this answer, so the event is dispatched within the call rather than on
    // a later turn. Only a dispatch that returns false refuses the navigation.
    bool proceed = true;
    engineCallback(LocationChangeEvent::LOCATION_CHANGING, [&] {
        proceed = dispatchEvent(rt::makeEvent<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGING, false, true,
                                                                   QString::fromUtf8(url.toEncoded())));
    });
    return proceed;
}

void WebEngineNativeWebView::urlChanged()
{
    if (hasEventListener(LocationChangeEvent::LOCATION_CHANGE))
        dispatchEvent(
            rt::makeEvent<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGE, false, false, location()));
}

void WebEngineNativeWebView::loadingChanged(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        announce(*this, rt::Event::COMPLETE);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (hasEventListener(rt::ErrorEvent::ERROR))
            dispatchEvent(rt::makeEvent<rt::ErrorEvent>(rt::ErrorEvent::ERROR, false, false, info.errorString(),
                                                        info.errorCode()));
        break;
    default:
        // Started, or stopped by the app or a cancelled navigation: nothing to tell.
        break;
    }
}

void WebEngineNativeWebView::focusChanged(QWidget* old, QWidget* now)
{
    // The focused widget may be a child of the view, so descendants count as inside. A null
    // widget, as when the application gains or loses focus, counts as outside.
    const auto inView = [this](QWidget* w) { return w && m_view && (w == m_view || m_view->isAncestorOf(w)); };
    // Moves between two widgets of the view match neither branch and stay silent; from a text
    // field to a child of the view gives one focus-in.
    if (inView(now) && !inView(old))
        announce(*this, FocusEvent::FOCUS_IN);
    else if (inView(old) && !inView(now))
        announce(*this, FocusEvent::FOCUS_OUT);
}

} // namespace tk
