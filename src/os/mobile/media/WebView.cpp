/*
 * Shows a web page in a native view that lies on the stage above the toolkit's own drawing, and
 * keeps it in step with the component. Address and content are stored by their setters and loaded
 * at the next commit, the first of which creates the native view. Stage, ancestors and pop-ups
 * report to handlers that ask setNativeViewVisible, which attaches the native view or puts a
 * snapshot in its place. Messages from the page arrive as navigations that onLocationChanging
 * stops and passes to the bridge.
 */
#include "os/mobile/media/WebView.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/module/ModuleAddress.h"
#include "os/mobile/media/WebViewEvent.h"
#include "os/mobile/media/WebViewLocal.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/events/ErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/system/Capabilities.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/LocationChangeEvent.h"
#include "tk/native/NativeOverlayHost.h"
#include "tk/native/NativeWebViewFactory.h"
#include "tk/primitives/BitmapImage.h"

#include <QDir>
#include <QPainter>
#include <QUrl>

#include <cmath>
#include <limits>

namespace os::mobile::media {

RT_DEFINE_CLASS(WebView, "os.mobile.media::WebView", b)
{
    b.base<tk::UIComponent>()
        .property("autoLoad", &WebView::autoLoad, &WebView::setAutoLoad)
        .property("uri", &WebView::uri, &WebView::setUri)
        .property("content", &WebView::content, &WebView::setContent)
        .property("mimeType", &WebView::mimeType, &WebView::setMimeType)
        .property("htmlWrapper", &WebView::htmlWrapper, &WebView::setHtmlWrapper)
        .property("data", &WebView::data, &WebView::setData)
        .property("context", &WebView::context, &WebView::setContext)
        .property("editable", &WebView::editable, &WebView::setEditable)
        .property("overlayDetection", &WebView::overlayDetection, &WebView::setOverlayDetection)
        .property("snapShotVisible", &WebView::snapShotVisible, &WebView::setSnapShotVisible)
        .property("visible", &WebView::visible, &WebView::setVisible)
        .property("location", &WebView::location)
        .property("title", &WebView::title)
        .property("isHistoryBackEnabled", &WebView::isHistoryBackEnabled)
        .property("isHistoryForwardEnabled", &WebView::isHistoryForwardEnabled)
        .property("rootIndex", &WebView::rootIndex)
        .property("overlapCount", &WebView::overlapCount)
        .method("loadURL", &WebView::loadURL)
        .method("loadLocalURL", &WebView::loadLocalURL)
        .method("loadLocalString", &WebView::loadLocalString)
        .method("reload", &WebView::reload)
        .method("stop", &WebView::stop)
        .method("historyBack", &WebView::historyBack)
        .method("historyForward", &WebView::historyForward)
        .method("setWebViewVisible", &WebView::setWebViewVisible)
        .method("getSnapShot", &WebView::getSnapShot)
        .method("dispose", &WebView::dispose);
}

namespace {

const QString CONTENT_MARK = QStringLiteral("[content]");
const QString FILE_PATHS = QStringLiteral("___getFilePaths");
const QString DEVICE_READY = QStringLiteral("___onDeviceReady");
const QString DOM_READY = QStringLiteral("___onDomReady");

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ui-WebView"));
    return l;
}

// The event types that addEventListener and removeEventListener hand to the native view once there
// is one.
bool isNativeType(const QString& type)
{
    return type == tk::LocationChangeEvent::LOCATION_CHANGING || type == tk::LocationChangeEvent::LOCATION_CHANGE ||
           type == rt::Event::COMPLETE || type == tk::FocusEvent::FOCUS_IN || type == tk::FocusEvent::FOCUS_OUT;
}

// The runtime density over the application's: the stage's scale.
double scaleOf(const tk::StageRoot* stage)
{
    if (stage && stage->overlayHost())
        return stage->overlayHost()->scale();
    // Without an overlay host the scale comes from the densities: a screen with twice AUTHORED_DPI
    // gives 2.
    return rt::Capabilities::screenDPI() / tk::Stage::AUTHORED_DPI;
}

// The page's location names a file below `folder`.
bool inFolder(const QUrl& location, const QString& folder)
{
    if (folder.isEmpty() || !location.isLocalFile())
        return false;
    // Both paths are made absolute and cleaned, so ".." parts are resolved before the comparison.
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(location.toLocalFile());
    // The added slash keeps neighbours out: for the root "/a/cache" the path "/a/cache/x" counts
    // and "/a/cache2/x" does not.
    return path == root || path.startsWith(root + u'/');
}

// The index the group selects: its "selectedIndex" when it has one.
int settingOf(const tk::DisplayObject& group, int branch)
{
    // A group without a selection gets the view's own branch as its setting, so it does not hide
    // the view when checkDisplay compares the two.
    if (!group.containsProperty(QStringLiteral("selectedIndex")))
        return branch;
    const rt::Value selected = group.readProperty(QStringLiteral("selectedIndex"));
    return selected.isNumber() ? selected.toInt() : branch;
}

QString describe(const tk::DisplayObject* object)
{
    return object ? object->toString() : QStringLiteral("null");
}

} // namespace

WebView::WebView() : m_external(rt::make<WebViewExternal>(this))
{
    // The three built-ins of the page script.
    m_external->addCallback(FILE_PATHS, [](const rt::ValueList&) {
        const auto paths = rt::make<rt::PlainObject>();
        paths->set(QStringLiteral("rootPath"), WebViewLocal::getRootPath());
        paths->set(QStringLiteral("sourcePath"), WebViewLocal::getSourceRootPath());
        paths->set(QStringLiteral("docsPath"), WebViewLocal::getDocumentsPath());
        rt::ValueList extensions;
        for (const QString& extension : WebViewLocal::getCachedExtensions())
            extensions.emplace_back(extension);
        paths->set(QStringLiteral("extensions"), rt::Value(rt::Array::create(std::move(extensions))));
        return rt::Value(paths);
    });
    // The callbacks are held by the bridge, which the view owns. A strong reference here would be
    // a cycle that keeps the view alive for good.
    const rt::WeakRef<WebView> self(this);
    m_external->addCallback(DEVICE_READY, [self](const rt::ValueList&) {
        if (const auto view = self.lock())
            view->dispatchEvent(rt::makeEvent<WebViewEvent>(WebViewEvent::DEVICE_READY));
        return rt::Value();
    });
    // The page's first argument travels with the event; a call without arguments gives null.
    m_external->addCallback(DOM_READY, [self](const rt::ValueList& arguments) {
        if (const auto view = self.lock())
            view->dispatchEvent(rt::makeEvent<WebViewEvent>(WebViewEvent::DOM_LOADED,
                                                            arguments.empty() ? rt::Value::null() : arguments.front()));
        return rt::Value();
    });
    // Every size change tests the pop-ups shown for overlap.
    UIComponent::addEventListener(tk::ComponentEvent::RESIZE, rt::Listener::function([self](const rt::EventPtr&) {
                                      if (const auto view = self.lock();
                                          view && view->m_overlayDetection && !view->m_disposed)
                                          view->checkExistingPopUps();
                                  }));
}

WebView::~WebView()
{
    // Covers a view that goes away without a call of dispose, so that the native view is still
    // released.
    if (m_nativeView && !m_disposed)
        m_nativeView->dispose();
}

// --- Properties

void WebView::setUri(const QString& uri)
{
    // The same address again loads again.
    m_uri = uri;
    // The flag is raised without comparing. Several addresses set before one commit lead to one
    // load, that of the last.
    m_uriChanged = true;
    invalidateProperties();
    invalidateSize();
}

void WebView::setContent(const QString& content)
{
    m_content = content;
    m_contentChanged = true;
    invalidateProperties();
    invalidateSize();
}

void WebView::setSnapShotVisible(bool on)
{
    m_snapShotVisible = on;
    // Goes through setVisible again with the visibility last asked for, so that picture and native
    // view swap places at once.
    setVisible(m_requestedVisible);
}

void WebView::setVisible(bool visible)
{
    // Kept apart from what is on screen, because setSnapShotVisible has to apply the request
    // again. Three states follow: picture shown with the native view off, native view on with the
    // picture hidden, or both off.
    m_requestedVisible = visible;
    if (visible && m_snapShotVisible) {
        showOwnContent(true);
        attachNative(false);
    } else if (visible) {
        showOwnContent(false);
        attachNative(true);
    } else {
        showOwnContent(false);
        attachNative(false);
    }
}

double WebView::lookupIndex(const tk::DisplayObject* group) const
{
    const Group* entry = recorded(group);
    // A group that is not recorded gives NaN, since 0 is a valid index.
    return entry ? entry->branch : std::numeric_limits<double>::quiet_NaN();
}

double WebView::lookupSetting(const tk::DisplayObject* group) const
{
    const Group* entry = recorded(group);
    return entry ? entry->setting : std::numeric_limits<double>::quiet_NaN();
}

const WebView::Group* WebView::recorded(const tk::DisplayObject* group) const
{
    // The test of `group` matters: an entry whose ancestor is gone holds null and would match a
    // null argument. The pointer returned is good until buildContainerList fills the list again.
    for (const Group& entry : m_groups)
        if (group && entry.group.get() == group)
            return &entry;
    return nullptr;
}

// --- Bridge

void WebView::call(const QString& method, Function callback, const rt::ValueList& arguments)
{
    m_external->call(method, std::move(callback), arguments);
}

void WebView::addCallback(const QString& name, Function fn)
{
    m_external->addCallback(name, std::move(fn));
}

void WebView::setWebViewVisible(bool visible)
{
    // Stored before the request, which tests it. A false stays in force, so later requests from
    // ancestors or pop-ups do not bring the page back.
    m_onStage = visible;
    setNativeViewVisible(visible);
    invalidateDisplayList();
}

// --- Loading

void WebView::loadURL(const QString& url)
{
    // Without a native view the address is dropped and not kept for later. setUri is the way to
    // give one before the first commit.
    if (m_nativeView)
        m_nativeView->loadURL(url);
}

QString WebView::stringBase() const
{
    // Inside the cache, so that relative links resolve there and the bridge takes the page's messages.
    const QString folder = WebViewLocal::workingFolder();
    // The closing slash makes the base a folder. For "/a/cache/work/" a relative "x.png" is looked
    // up in "work"; without the slash it would be looked up in "/a/cache".
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(folder).absolutePath()) + u'/').toString();
}

void WebView::loadString(const QString& text, const QString& mimeType)
{
    if (!m_nativeView)
        return;
    // The script goes into a text only when its type is exactly "text/html"; other types are
    // passed on unchanged.
    const QString shown = mimeType == QLatin1String("text/html") ? WebViewLocal::injectScript(text) : text;
    m_nativeView->loadString(shown, mimeType, stringBase());
}

void WebView::loadLocalURL(const QString& url)
{
    // An error raised while the path is worked out goes on to the caller; onLocationChanging
    // catches it for links inside a page.
    if (m_nativeView)
        m_nativeView->loadURL(QUrl::fromLocalFile(WebViewLocal::getFilePath(url)).toString());
}

void WebView::loadLocalString(const QString& text)
{
    // The text is written to a file and loaded from there, so the page has a file address of its
    // own instead of the base used by loadString.
    if (m_nativeView)
        m_nativeView->loadURL(QUrl::fromLocalFile(WebViewLocal::createTempFile(text)).toString());
}

void WebView::reload()
{
    if (m_nativeView)
        m_nativeView->reload();
}

void WebView::stop()
{
    if (m_nativeView)
        m_nativeView->stop();
}

void WebView::historyBack()
{
    if (m_nativeView)
        m_nativeView->historyBack();
}

void WebView::historyForward()
{
    if (m_nativeView)
        m_nativeView->historyForward();
}

void WebView::assignFocus(const QString& direction)
{
    if (m_nativeView)
        m_nativeView->assignFocus(direction);
}

QString WebView::location() const
{
    // Empty without a native view, which trustedSender and locationUnder both answer with false.
    return m_nativeView ? m_nativeView->location() : QString();
}

QString WebView::title() const
{
    return m_nativeView ? m_nativeView->title() : QString();
}

bool WebView::isHistoryBackEnabled() const
{
    return m_nativeView && m_nativeView->isHistoryBackEnabled();
}

bool WebView::isHistoryForwardEnabled() const
{
    return m_nativeView && m_nativeView->isHistoryForwardEnabled();
}

QRectF WebView::viewPort() const
{
    return m_nativeView ? m_nativeView->viewPort() : QRectF();
}

void WebView::setViewPort(const QRectF& rect)
{
    // Lasts until the next updateDisplayList, which sets the rectangle from the component's own
    // place and size.
    if (m_nativeView)
        m_nativeView->setViewPort(rect);
}

// --- Snapshot and disposal

void WebView::getSnapShot()
{
    if (!m_nativeView)
        return;
    const QRectF port = m_nativeView->viewPort();
    const int width = static_cast<int>(port.width());
    const int height = static_cast<int>(port.height());
    // A view without a whole pixel leaves an earlier snapshot in place and raises no event.
    if (width <= 0 || height <= 0)
        return;
    QImage image(width, height, QImage::Format_RGB32);
    // The format has no transparency, so parts the page leaves transparent come out black.
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image is shared with the member and the
        // bitmap.
        QPainter painter(&image);
        painter.drawImage(QRect(0, 0, width, height), m_nativeView->snapshot());
    }
    m_snapshotData = image;
    m_snapshotBitmap = rt::make<tk::BitmapImage>();
    m_snapshotBitmap->setImage(image);
    // The picture has the size of the native rectangle, in screen pixels, and is fitted to the
    // component: at scale 2 an image 640 wide is shown 320 wide.
    m_snapshotBitmap->setWidth(this->width());
    m_snapshotBitmap->setHeight(this->height());
    // Removes every child, which also clears away the snapshot taken before.
    removeChildren();
    addChild(m_snapshotBitmap);
    const rt::WeakRef<WebView> self(this);
    // The event comes later, when the caller has finished; a view gone by then sends none.
    callLater([self] {
        if (const auto view = self.lock())
            view->dispatchEvent(rt::makeEvent<WebViewEvent>(WebViewEvent::ON_GET_SNAPSHOT));
    });
}

void WebView::dispose()
{
    if (m_disposed)
        return;
    // Set first, so that a second call returns at once and a commit still pending does not create
    // a new native view.
    m_disposed = true;
    listenToStage(m_watchedStage.get(), false);
    if (m_nativeView) {
        m_nativeView->removeEventListener(tk::LocationChangeEvent::LOCATION_CHANGING,
                                          rt::Listener(this, &WebView::onLocationChanging));
        m_nativeView->dispose();
    }
    m_nativeView.reset();
    m_external.reset();
    // An unbound bridge takes the place of the old one, because call and addCallback use the
    // pointer without a test. The callbacks registered before are gone with the old bridge.
    m_external = rt::make<WebViewExternal>();
}

// --- Listeners of the native view's types

void WebView::addEventListener(const QString& type, const rt::Listener& listener, bool useCapture, int priority,
                               bool useWeakReference)
{
    // The choice is made at the moment of the call: before the first commit there is no native
    // view, and the listener goes to the component. On the native view, the event's current target
    // is that view and not this component.
    if (m_nativeView && isNativeType(type))
        m_nativeView->addEventListener(type, listener, useCapture, priority, useWeakReference);
    else
        UIComponent::addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void WebView::removeEventListener(const QString& type, const rt::Listener& listener, bool useCapture)
{
    if (m_nativeView && isNativeType(type))
        m_nativeView->removeEventListener(type, listener, useCapture);
    else
        UIComponent::removeEventListener(type, listener, useCapture);
}

// --- Life cycle

void WebView::createChildren()
{
    UIComponent::createChildren();
    // The chain is read from parent() upwards, so the component has to sit in its parent by now.
    buildContainerList();
}

void WebView::createNativeView()
{
    m_nativeView = tk::NativeWebViewFactory::create();
    // A first rectangle in the component's own units; updateDisplayList replaces it with the
    // scaled one at the place on the stage.
    m_nativeView->setViewPort(QRectF(0, 0, width(), height()));
    if (WebViewLocal::isIPHONE()) {
        // The platform's view there only starts its page once it has been on a stage.
        m_nativeView->setStage(WebViewLocal::stage());
        m_nativeView->setStage(nullptr);
    }
    // Only a request: with a hidden ancestor or a pop-up in front the view stays off the stage.
    setNativeViewVisible(true);
    // The listeners are in place before commitProperties loads anything, so the first navigation
    // is heard too.
    m_nativeView->addEventListener(tk::LocationChangeEvent::LOCATION_CHANGING,
                                   rt::Listener(this, &WebView::onLocationChanging));
    m_nativeView->addEventListener(tk::LocationChangeEvent::LOCATION_CHANGE,
                                   rt::Listener(this, &WebView::onLocationChange));
    const rt::WeakRef<WebView> self(this);
    // Errors are dispatched again by the component, so its users can listen here without knowing
    // the native view.
    m_nativeView->addEventListener(rt::ErrorEvent::ERROR, rt::Listener::function([self](const rt::EventPtr& event) {
                                       if (const auto view = self.lock())
                                           view->dispatchEvent(event);
                                   }));
}

void WebView::commitProperties()
{
    UIComponent::commitProperties();
    // A commit can still be due after dispose; without this test it would create the native view
    // again.
    if (m_disposed)
        return;
    if (!m_nativeView) {
        createNativeView();
        // An address goes first; content set with it is shown over it, by the rule below.
        if (m_autoLoad && !m_uri.isEmpty()) {
            m_nativeView->loadURL(m_uri);
            // Cleared so that the block at the end does not load the same address a second time.
            m_uriChanged = false;
        }
    }
    // Content is handled before the address. On the first commit the address was loaded above, so
    // the content replaces it; when both change on a later commit, the address is loaded last and
    // stays.
    if (m_contentChanged) {
        m_contentChanged = false;
        // A text with "<html" in it is taken as a whole page, anything else is put into the
        // wrapper: "Hi" in "<body>[content]</body>" gives "<body>Hi</body>". The wrapper is copied
        // because replace works in place and the mark is needed for the next content.
        const QString shown = m_content.contains(QLatin1String("<html"))
                                  ? m_content
                                  : QString(m_htmlWrapper).replace(CONTENT_MARK, m_content);
        m_nativeView->loadString(shown, m_mimeType, stringBase());
    }
    if (m_uriChanged) {
        // Cleared even when loading is off, so an address set while `autoLoad` is false is not
        // loaded by a later commit.
        m_uriChanged = false;
        if (m_autoLoad)
            m_nativeView->loadURL(m_uri);
    }
}

void WebView::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    if (!m_nativeView)
        return;
    const double scale = scaleOf(stage());
    // The native view lies on the stage and not inside the component, so it needs the global
    // position.
    const QPointF origin = localToGlobal(QPointF(0, 0));
    // Cut to whole screen pixels. At scale 2, an origin of (10.3, 20) and a size of 320 by 240
    // give (20, 40) and 640 by 480.
    m_nativeView->setViewPort(QRectF(std::trunc(origin.x() * scale), std::trunc(origin.y() * scale),
                                     std::trunc(unscaledWidth * scale), std::trunc(unscaledHeight * scale)));
}

void WebView::stageChanged(tk::StageRoot* oldStage)
{
    UIComponent::stageChanged(oldStage);
    if (m_disposed)
        return;
    tk::StageRoot* now = stage();
    if (now && !m_joinedStage) {
        m_joinedStage = true;
        logger().debug(QStringLiteral("The component for the IFrame with id '{0}' has been added from the stage."),
                       id());
        // Has to come before the request below, since attachNative takes its stage from
        // WebViewLocal.
        if (!WebViewLocal::initialized(now))
            WebViewLocal::initialize(now);
        if (m_overlayDetection) {
            logger().info(QStringLiteral("Listening to the stage component additions to detect overlapping objects."));
            listenToStage(now, true);
        }
        // Set before the request, which would otherwise fail its own stage test.
        m_onStage = true;
        // Before the first commit there is nothing to show yet; createNativeView makes the request
        // itself then.
        if (m_nativeView)
            setNativeViewVisible(true);
    } else if (!now && oldStage) {
        logger().debug(QStringLiteral("The component for the IFrame with id '{0}' has been removed from the stage."),
                       id());
        // The component's own stage is already null here, so the remembered one is used to take
        // the listeners off.
        if (m_overlayDetection)
            listenToStage(m_watchedStage.get(), false);
        m_onStage = false;
        if (m_nativeView)
            setNativeViewVisible(false);
    }
}

void WebView::listenToStage(tk::StageRoot* stage, bool listen)
{
    // The remembered stage may be null, when the view never listened or the stage is gone; then
    // there is nothing to do.
    if (!stage)
        return;
    if (listen) {
        // Kept so that the listeners are later removed from the stage they were added to. The
        // reference is weak and does not keep the stage alive.
        m_watchedStage = rt::WeakRef<tk::StageRoot>(stage);
        stage->addEventListener(tk::ComponentEvent::ADDED, rt::Listener(this, &WebView::stageChildAdded), false, 0,
                                true);
        stage->addEventListener(tk::ComponentEvent::REMOVED, rt::Listener(this, &WebView::stageChildRemoved), false, 0,
                                true);
    } else {
        stage->removeEventListener(tk::ComponentEvent::ADDED, rt::Listener(this, &WebView::stageChildAdded));
        stage->removeEventListener(tk::ComponentEvent::REMOVED, rt::Listener(this, &WebView::stageChildRemoved));
        m_watchedStage.reset();
    }
}

// --- The attach decision

void WebView::showOwnContent(bool show)
{
    for (int i = 0; i < numChildren(); ++i)
        getChildAt(i)->setVisible(show);
}

void WebView::attachNative(bool attach)
{
    // Taking the stage away only stops the display: the native view and its page stay and can be
    // attached again.
    if (m_nativeView)
        m_nativeView->setStage(attach ? WebViewLocal::stage() : nullptr);
}

// Decides between page and picture for all handlers. A request to show is granted only when each
// recorded ancestor has this view's branch selected, all of them are visible, the view is on the
// stage and, with detection on, no pop-up overlaps it. The result says whether the page is shown,
// so it can be false after a request of true. The request is not remembered; handlers ask again
// when a condition changes.
bool WebView::setNativeViewVisible(bool requested)
{
    logger().debug(QStringLiteral("IFrame with id '{0}' visibility set to '{1}'"), id(), requested);
    if (requested && checkDisplay() && m_ancestorsVisible && m_onStage &&
        (!m_overlayDetection || m_overlapping.empty())) {
        showOwnContent(false);
        attachNative(true);
        return true;
    }
    // The picture is taken before the view is detached below, and its bitmap must be a child
    // before showOwnContent makes the children visible. A null rectangle means there is nothing to
    // take a picture of.
    if (m_nativeView && !m_nativeView->viewPort().isNull())
        getSnapShot();
    showOwnContent(true);
    attachNative(false);
    return false;
}

bool WebView::checkDisplay(const tk::DisplayObject* target, int newIndex)
{
    bool valid = true;
    // The loop does not stop at the first mismatch, because the target's new setting has to be
    // stored in any case. For a view in branch 1, a change of the group to 0 gives false and the
    // change back to 1 gives true, if the other groups agree.
    for (Group& entry : m_groups) {
        if (target && entry.group.get() == target)
            entry.setting = newIndex;
        if (entry.branch != entry.setting)
            valid = false;
    }
    return valid;
}

void WebView::buildContainerList()
{
    m_groups.clear();
    // While the walk goes up, `branch` is the child of `at` through which this view is reached. It
    // moves on for skipped containers too, so each index belongs to a direct child.
    tk::DisplayObject* branch = this;
    for (tk::DisplayObjectContainer* at = parent(); at; branch = at, at = at->parent()) {
        const tk::DisplayObjectPtr branchPtr = branch->self<tk::DisplayObject>();
        if (auto* stageRoot = dynamic_cast<tk::StageRoot*>(at)) {
            // The place of the view's own top-level branch on the stage; isInFrontOfMe compares
            // other stage children with it.
            m_rootIndex = stageRoot->getChildIndex(branchPtr);
            break;
        }
        if (!dynamic_cast<tk::UIComponent*>(at))
            continue;
        const int index = at->getChildIndex(branchPtr);
        if (index < 0)
            continue;
        // For a view in the third page of a container that shows its first page, this records
        // branch 2 and setting 0, so the native view stays off until the container selects 2.
        m_groups.push_back(Group{rt::WeakRef<tk::DisplayObject>(at), index, settingOf(*at, index)});
        // The listeners are weak, so the ancestors do not keep this view alive.
        at->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener(this, &WebView::handleChange), false, 0, true);
        at->addEventListener(tk::ComponentEvent::MOVE, rt::Listener(this, &WebView::handleMove), false, 0, true);
        at->addEventListener(tk::ComponentEvent::SHOW, rt::Listener(this, &WebView::handleShowHide), false, 0, true);
        at->addEventListener(tk::ComponentEvent::HIDE, rt::Listener(this, &WebView::handleShowHide), false, 0, true);
    }
}

void WebView::handleChange(const rt::EventPtr& event)
{
    const auto change = std::dynamic_pointer_cast<tk::IndexChangeEvent>(event);
    if (!change || change->newIndex < 0)
        return;
    // The current target is the ancestor the listener was added to; the event's target could be
    // something deeper.
    const auto* target = dynamic_cast<const tk::DisplayObject*>(event->currentTarget().get());
    if (!recorded(target))
        return;
    // checkDisplay stores the new index first, and the request then tests all groups again with
    // the stored settings.
    const bool visible = setNativeViewVisible(checkDisplay(target, change->newIndex));
    logger().debug(QStringLiteral("Frame {0} set visible to {1} on {2} event"), id(), visible, event->type());
}

void WebView::handleShowHide(const rt::EventPtr& event)
{
    // All ancestors are asked instead of trusting the event's type: when one is shown, another may
    // still be hidden. Ancestors that no longer exist are passed over.
    bool all = true;
    for (const Group& entry : m_groups)
        if (const auto group = entry.group.lock(); group && !group->visible())
            all = false;
    // Stored because later requests, such as one after a pop-up closes, test it too.
    m_ancestorsVisible = all;
    const bool visible = setNativeViewVisible(all);
    logger().debug(QStringLiteral("Frame {0} set visible to {1} on {2} event"), id(), visible, event->type());
}

void WebView::handleMove(const rt::EventPtr& /*event*/)
{
    // The view's own x and y do not change when an ancestor moves, but its place on the stage
    // does, so the native rectangle is worked out again.
    invalidateDisplayList();
}

// --- Overlap detection

void WebView::stageChildAdded(const rt::EventPtr& event)
{
    const auto object = std::dynamic_pointer_cast<tk::DisplayObject>(event->target());
    // Only direct children of the stage matter; additions deeper in the tree reach this listener
    // as well.
    if (!object || !object->parent() || object->parent() != m_watchedStage.get() || object.get() == this)
        return;
    // The cursor and tool tips lie above the page too, but they must not replace it with its
    // snapshot.
    if (object->name() == QLatin1String("cursorHolder") ||
        object->qualifiedClassName().contains(QLatin1String("ToolTip")))
        return;
    const rt::WeakRef<tk::DisplayObject> weak(object.get());
    const rt::WeakRef<WebView> self(this);
    // The object has just been added and may not have its place and size yet, which the overlap
    // test reads. Both references are weak, as either side can be gone when the call comes.
    callLater([self, weak] {
        const auto view = self.lock();
        const auto added = weak.lock();
        if (view && added && !view->m_disposed)
            view->checkOverlay(added->self<tk::DisplayObject>());
    });
}

void WebView::stageChildRemoved(const rt::EventPtr& event)
{
    const auto object = std::dynamic_pointer_cast<tk::DisplayObject>(event->target());
    // The removal is heard while the object still has its parent, so this picks out direct
    // children of the stage.
    if (!object || object->parent() != m_watchedStage.get())
        return;
    if (m_overlapping.contains(object.get())) {
        logger().debug(QStringLiteral("iframe {0} heard REMOVE for {1}"), id(), describe(object.get()));
        m_overlapping.erase(object.get());
        // The page comes back only when the last overlapping object has left.
        if (m_overlapping.empty())
            setNativeViewVisible(true);
    }
    // Gives 0 for an object that was not watched, so listeners are removed only where checkOverlay
    // added them. Both sets hold plain pointers, so an object has to be taken out when it leaves
    // the stage.
    if (m_watched.erase(object.get())) {
        object->removeEventListener(tk::ComponentEvent::SHOW, rt::Listener(this, &WebView::popUpShowHide));
        object->removeEventListener(tk::ComponentEvent::HIDE, rt::Listener(this, &WebView::popUpShowHide));
    }
}

void WebView::checkExistingPopUps()
{
    tk::StageRoot* root = stage();
    if (!root)
        return;
    for (int i = 0; i < root->numChildren(); ++i) {
        const tk::DisplayObjectPtr child = root->getChildAt(i);
        const auto component = std::dynamic_pointer_cast<tk::UIComponent>(child);
        // Only pop-ups are tested here. Objects leave the overlap set through popUpShowHide and
        // stageChildRemoved, not through this pass.
        if (component && component->isPopUp())
            checkOverlay(child);
    }
}

void WebView::checkOverlay(const tk::DisplayObjectPtr& object)
{
    // The view's own branch is also a stage child that covers it, so ancestors are excluded.
    if (!object || !isInFrontOfMe(object.get()) || isAncestor(object.get()) || !hitTestStageObject(object.get()))
        return;
    logger().debug(QStringLiteral("iframe {0} detected overlap of {1}"), id(), describe(object.get()));
    // A hidden object does not count yet, but it is watched below, and its SHOW event makes it
    // count.
    if (object->visible() && !m_overlapping.contains(object.get())) {
        m_overlapping.insert(object.get());
        setNativeViewVisible(false);
    }
    // The set keeps the listeners from being added twice when a resize tests the same object
    // again.
    if (dynamic_cast<tk::UIComponent*>(object.get()) && !m_watched.contains(object.get())) {
        m_watched.insert(object.get());
        object->addEventListener(tk::ComponentEvent::SHOW, rt::Listener(this, &WebView::popUpShowHide), false, 0, true);
        object->addEventListener(tk::ComponentEvent::HIDE, rt::Listener(this, &WebView::popUpShowHide), false, 0, true);
    }
}

void WebView::popUpShowHide(const rt::EventPtr& event)
{
    const auto object = std::dynamic_pointer_cast<tk::DisplayObject>(event->currentTarget());
    if (!object)
        return;
    // The place is not tested again: an object is watched only after it was found to overlap. The
    // set tests let repeated SHOW or HIDE events pass without effect.
    if (event->type() == tk::ComponentEvent::SHOW && !m_overlapping.contains(object.get())) {
        logger().debug(QStringLiteral("iframe {0} heard SHOW for {1}"), id(), describe(object.get()));
        m_overlapping.insert(object.get());
        setNativeViewVisible(false);
    } else if (event->type() == tk::ComponentEvent::HIDE && m_overlapping.contains(object.get())) {
        logger().debug(QStringLiteral("iframe {0} heard HIDE for {1}"), id(), describe(object.get()));
        m_overlapping.erase(object.get());
        if (m_overlapping.empty())
            setNativeViewVisible(true);
    }
}

bool WebView::isInFrontOfMe(const tk::DisplayObject* object) const
{
    tk::StageRoot* root = stage();
    if (!root || !object || object->parent() != root)
        return false;
    // A child with a higher index is drawn later and so lies on top: with the view's branch at 0,
    // a pop-up at 2 is in front.
    return root->getChildIndex(const_cast<tk::DisplayObject*>(object)->self<tk::DisplayObject>()) > m_rootIndex;
}

bool WebView::isAncestor(const tk::DisplayObject* object) const
{
    for (const tk::DisplayObjectContainer* at = parent(); at; at = at->parent())
        if (at == object)
            return true;
    // The recorded groups are asked as well, in case the parent chain has changed since they were
    // read.
    return recorded(object) != nullptr;
}

bool WebView::hitTestStageObject(const tk::DisplayObject* object) const
{
    if (!parent())
        return false;
    // The view's position is turned into stage coordinates; the object's x and y already are,
    // since it is a direct child of the stage.
    const QPointF at = parent()->localToGlobal(QPointF(x(), y()));
    const QRect mine(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())),
                     QSize(static_cast<int>(width()), static_cast<int>(height())));
    const QRect theirs(static_cast<int>(object->x()), static_cast<int>(object->y()), static_cast<int>(object->width()),
                       static_cast<int>(object->height()));
    // Two ranges meet when the other starts inside the first, or starts before it and reaches its
    // start. Touching counts: 100 to 200 meets 200 to 250, but not 50 to 99.
    const auto meets = [](int start, int end, int otherStart, int otherEnd) {
        return (otherStart >= start && otherStart <= end) || (otherStart <= start && otherEnd >= start);
    };
    // The ends are computed as start plus size, because QRect::right and QRect::bottom give one
    // less.
    return meets(mine.x(), mine.x() + mine.width(), theirs.x(), theirs.x() + theirs.width()) &&
           meets(mine.y(), mine.y() + mine.height(), theirs.y(), theirs.y() + theirs.height());
}

// --- Navigation

bool WebView::trustedSender() const
{
    // Looks at the page shown now, not at the address the message came in.
    const QString current = location();
    if (current.isEmpty())
        return false;
    const QUrl url(current);
    // Accepts pages from the server's origin, and files below the temporary folder or the parent
    // of the working folder: with "/a/cache/work" as the working folder, everything below
    // "/a/cache" counts.
    return kernel::module::ModuleAddress::isServerOrigin(current) ||
           inFolder(url, QDir(WebViewLocal::workingFolder()).filePath(QStringLiteral(".."))) ||
           inFolder(url, WebViewLocal::tempFolder());
}

bool WebView::locationUnder(const QString& base) const
{
    const QUrl at(location());
    const QUrl root(base);
    // An address without a host, such as that of a local file, is never under a base.
    if (base.isEmpty() || !at.isValid() || !root.isValid() || at.scheme().isEmpty() || at.host().isEmpty())
        return false;
    // Scheme and host are compared without case. A port that is not written counts as -1, so an
    // address with a written port matches only a base with the same port written.
    if (at.scheme().compare(root.scheme(), Qt::CaseInsensitive) != 0 ||
        at.host().compare(root.host(), Qt::CaseInsensitive) != 0 || at.port(-1) != root.port(-1))
        return false;
    // The prefix ends in a slash so that only whole path parts match: the base "/app" accepts
    // "/app" and "/app/x" but not "/apple".
    QString prefix = root.path();
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    const QString path = at.path();
    return path.startsWith(prefix) || path + QLatin1Char('/') == prefix;
}

void WebView::onLocationChanging(const rt::EventPtr& event)
{
    const auto change = std::dynamic_pointer_cast<tk::LocationChangeEvent>(event);
    if (!change)
        return;
    const QString decoded = WebViewExternal::unescape(change->location);
    // Becomes the position just after the prefix and the opening WV_DATA mark, where the message
    // starts; it stays -1 when the address carries no message.
    qsizetype marker = -1;
    for (const QString& prefix : {QStringLiteral("tuoba:"), QStringLiteral("about:")})
        if (marker < 0)
            if (const qsizetype at = decoded.indexOf(prefix + WebViewExternal::WV_DATA); at >= 0)
                marker = at + prefix.size() + WebViewExternal::WV_DATA.size();
    const bool localLink =
        marker < 0 && (decoded.contains(QLatin1String("applink:")) || decoded.contains(QLatin1String("doclink:")));
    // An ordinary navigation goes ahead untouched.
    if (marker < 0 && !localLink)
        return;
    // Stopped before the sender is tested, so a dropped message does not move the page to that
    // address either.
    event->preventDefault();
    if (!trustedSender()) {
        logger().warn(QStringLiteral("IFrame with id '{0}' dropped a message from the page at '{1}'"), id(),
                      location());
        return;
    }
    if (localLink) {
        // A link that cannot be loaded is only logged; the error must not pass into the native
        // view that raised this event.
        try {
            loadLocalURL(decoded);
        } catch (const rt::Error& error) {
            logger().warn(QStringLiteral("IFrame with id '{0}': {1}"), id(), error.message());
        }
        return;
    }
    // The message runs up to the next mark. With a mark 3 long after "about:", the message "ping"
    // starts at 9 and ends at 13, so 4 characters are taken; without a closing mark the rest is
    // taken.
    const qsizetype end = decoded.indexOf(WebViewExternal::WV_DATA, marker);
    // A callback may call dispose, which releases the member. This copy keeps the bridge alive
    // until parseCallBack returns.
    const auto external = m_external;
    external->parseCallBack(decoded.mid(marker, end < 0 ? -1 : end - marker));
}

void WebView::onLocationChange(const rt::EventPtr& /*event*/)
{
    // Without a listener the event is not built at all.
    if (!hasEventListener(URL_CHANGE))
        return;
    // The earlier address is not kept anywhere, so the old value is null and the new one is read
    // from the native view.
    dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(URL_CHANGE, false, false, QString(), rt::Value("url"),
                                                            rt::Value::null(), rt::Value(location()),
                                                            rt::Value(self<rt::Object>())));
}

} // namespace os::mobile::media
