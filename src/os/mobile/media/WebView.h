#pragma once

#include "os/mobile/media/WebViewExternal.h"
#include "tk/core/UIComponent.h"
#include "tk/native/INativeWebView.h"

#include <QHash>
#include <QImage>

#include <set>

namespace tk {
class BitmapImage;
}

namespace os::mobile::media {

// The app's web page component. The platform's web view floats over the
// stage, outside the display list; this component keeps it on its own
// rectangle and attaches it only while the page can really be seen: on the
// stage, every recorded ancestor visible and on its selected branch, no
// pop-up in front overlapping it, and the host has not hidden it. Otherwise
// the native view is detached and a snapshot of the page stands in its place.
//
// The native view is made at the first property commit; loads, history
// steps, `call` and the native listeners work from then on and never after
// dispose(). A changed `uri` loads (again, even the same address) at the next
// commit while `autoLoad` is on; `content` without "<html" goes into
// `htmlWrapper`. Strings are shown with a base address inside the local page
// cache, so that their relative links and the page bridge work.
//
// Page bridge (WebViewExternal): page messages and local links are taken
// only from a page whose location is on the application server's origin, in
// the local page cache or its temporary folder (strings the app loaded stand
// there too); any other page's are cancelled and dropped with a warning.
//
// Events: "urlChange" (an os.kernel.event ChangeEvent, property "url", the
// full new location) after every completed navigation; "ON_GET_SNAPSHOT" the
// frame after a snapshot; "DOM_LOADED" and "DEVICE_READY" from the page; the
// native view's "error" again on the component.
//
// The component owns its native view and its bridge; the ancestors and
// pop-ups it watches are held weakly, and their listeners hold it weakly.
class WebView : public tk::UIComponent {
    RT_OBJECT
public:
    static inline const QString URL_CHANGE = QStringLiteral("urlChange");
    using Function = WebViewExternal::Function;

    WebView();
    ~WebView() override;

    bool autoLoad() const { return m_autoLoad; }
    void setAutoLoad(bool autoLoad) { m_autoLoad = autoLoad; }
    const QString& uri() const { return m_uri; }
    void setUri(const QString& uri);
    const QString& content() const { return m_content; }
    void setContent(const QString& content);
    const QString& mimeType() const { return m_mimeType; }
    void setMimeType(const QString& mimeType) { m_mimeType = mimeType; }
    const QString& htmlWrapper() const { return m_htmlWrapper; }
    void setHtmlWrapper(const QString& wrapper) { m_htmlWrapper = wrapper; }
    // Filled by the view manager; never read here.
    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data) { m_data = data; }
    const rt::Value& context() const { return m_context; }
    void setContext(const rt::Value& context) { m_context = context; }
    bool editable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }

    bool overlayDetection() const { return m_overlayDetection; }
    void setOverlayDetection(bool on) { m_overlayDetection = on; }
    bool snapShotVisible() const { return m_snapShotVisible; }
    void setSnapShotVisible(bool on);
    // The requested visibility. True attaches the native view (or, with
    // snapShotVisible, shows the snapshot), bypassing the attach decision;
    // false hides both.
    bool visible() const { return m_requestedVisible; }
    void setVisible(bool visible) override;

    const QImage& snapshotBitmapData() const { return m_snapshotData; }
    std::shared_ptr<tk::BitmapImage> snapshotBitmap() const { return m_snapshotBitmap; }
    int rootIndex() const { return m_rootIndex; }
    int overlapCount() const { return static_cast<int>(m_overlapping.size()); }
    // The recorded branch index / selected index of an ancestor group; NaN for another object.
    double lookupIndex(const tk::DisplayObject* group) const;
    double lookupSetting(const tk::DisplayObject* group) const;

    // --- Page bridge
    void call(const QString& method, Function callback = {}, const rt::ValueList& arguments = {});
    void addCallback(const QString& name, Function fn);
    const WebViewExternalPtr& external() const { return m_external; }

    // The host covers (false) or uncovers the page.
    void setWebViewVisible(bool visible);

    // --- Loading (after the first commit)
    void loadURL(const QString& url);
    // "text/html" gets the page script after every "<head>".
    void loadString(const QString& text, const QString& mimeType = QStringLiteral("text/html"));
    // An "applink:/" or "doclink:/" address, as a file.
    void loadLocalURL(const QString& url);
    // As a temporary page (links rewritten, page script put in).
    void loadLocalString(const QString& text);
    void reload();
    void stop();
    void historyBack();
    void historyForward();
    void assignFocus(const QString& direction = QStringLiteral("none"));

    QString location() const;
    // Whether the current location lies under `base` (same scheme, host and
    // port, and a path inside base's path); false for an empty base.
    bool locationUnder(const QString& base) const;
    QString title() const;
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;
    QRectF viewPort() const;
    void setViewPort(const QRectF& rect);

    void getSnapShot();
    void dispose();
    const tk::INativeWebViewPtr& nativeView() const { return m_nativeView; }

    // Listeners of the native view's five types go to the native view once it exists.
    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    void removeEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false) override;

protected:
    bool setNativeViewVisible(bool requested);
    bool checkDisplay(const tk::DisplayObject* target = nullptr, int newIndex = -1);
    void buildContainerList();
    void handleShowHide(const rt::EventPtr& event);
    void handleChange(const rt::EventPtr& event);
    void handleMove(const rt::EventPtr& event);
    void checkExistingPopUps();
    void checkOverlay(const tk::DisplayObjectPtr& object);
    bool isInFrontOfMe(const tk::DisplayObject* object) const;
    bool isAncestor(const tk::DisplayObject* object) const;
    bool hitTestStageObject(const tk::DisplayObject* object) const;
    void onLocationChanging(const rt::EventPtr& event);
    void onLocationChange(const rt::EventPtr& event);
    // The top-level container's notifications.
    void stageChildAdded(const rt::EventPtr& event);
    void stageChildRemoved(const rt::EventPtr& event);
    void popUpShowHide(const rt::EventPtr& event);

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    struct Group {
        rt::WeakRef<tk::DisplayObject> group;
        int branch = -1;
        int setting = -1;
    };
    void createNativeView();
    void showOwnContent(bool show);
    void attachNative(bool attach);
    // The page at the native view's location may talk to the app.
    bool trustedSender() const;
    QString stringBase() const;
    const Group* recorded(const tk::DisplayObject* group) const;
    void listenToStage(tk::StageRoot* stage, bool listen);

    bool m_autoLoad = true;
    QString m_uri;
    QString m_content;
    QString m_mimeType = QStringLiteral("text/html");
    QString m_htmlWrapper = QStringLiteral("<!DOCTYPE HTML><html><body>[content]</body></html>");
    rt::Value m_data = rt::Value::null();
    rt::Value m_context = rt::Value::null();
    bool m_editable = false;
    bool m_overlayDetection = true;
    bool m_snapShotVisible = false;
    QImage m_snapshotData;
    std::shared_ptr<tk::BitmapImage> m_snapshotBitmap;

    std::vector<Group> m_groups;
    int m_rootIndex = -1;
    // The overlapping top-level objects and those whose showing is watched, by address (never dereferenced).
    std::set<const tk::DisplayObject*> m_overlapping;
    std::set<const tk::DisplayObject*> m_watched;

    tk::INativeWebViewPtr m_nativeView;
    WebViewExternalPtr m_external;
    bool m_requestedVisible = true;
    bool m_onStage = false;
    bool m_ancestorsVisible = true;
    bool m_uriChanged = false;
    bool m_contentChanged = false;
    bool m_joinedStage = false;
    bool m_disposed = false;
    rt::WeakRef<tk::StageRoot> m_watchedStage;
};

using WebViewPtr = std::shared_ptr<WebView>;

} // namespace os::mobile::media
