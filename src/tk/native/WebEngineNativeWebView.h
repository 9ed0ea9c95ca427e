#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/native/INativeWebView.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWebEngineView>

#include <memory>

class QUrl;
class QWebEngineLoadingInfo;

namespace tk {

class NativeOverlay;

// The platform's web view on the browser engine: a QWebEngineView laid over
// the stage at `viewPort` by the stage's overlay host while attached.
//
// Every navigation of the page's main frame asks first: "locationChanging"
// carries the full address (encoded, as the page's own location shows it)
// and a listener that cancels it keeps the page where it is. The schemes that
// only the app reads (appSchemes(): the page bridge's messages, local links)
// are registered with the engine so that their navigations are asked about
// too; a request for one that nobody cancelled is refused, so the engine
// never fetches anything for them. "locationChange" follows every committed
// navigation, "complete" every page that loaded, "error" (an rt::ErrorEvent
// with the engine's message and code) every load that failed; loads the app
// or a listener stopped raise nothing. The content of loadString() is not an
// address and asks nobody.
//
// Holders keep the view alive; dispose() frees the engine's view (on a later
// turn when it is inside one of its own callbacks). Made without a widget
// application, the view is disposed from the start.
class WebEngineNativeWebView : public rt::EventDispatcher, public INativeWebView {
    RT_OBJECT
public:
    // Before the QApplication is made: the engine shares its GL contexts with
    // the widgets, and the app's schemes must be known before it starts.
    static void prepareApplication();
    // From now on NativeWebViewFactory makes engine views (stubs while no
    // widget application runs).
    static void install();
    // "tuoba" (the page bridge's messages), "applink" and "doclink" (local links).
    static const QStringList& appSchemes();

    WebEngineNativeWebView();
    ~WebEngineNativeWebView() override;

    void setStage(StageRoot* stage) override;
    StageRoot* stage() const override;
    QRectF viewPort() const override { return m_viewPort; }
    void setViewPort(const QRectF& rect) override;

    void loadURL(const QString& url) override;
    void loadString(const QString& text, const QString& mimeType = QStringLiteral("text/html"),
                    const QString& baseUrl = QString()) override;
    void reload() override;
    void stop() override;
    void historyBack() override;
    void historyForward() override;
    void assignFocus(const QString& direction = QStringLiteral("none")) override;
    void dispose() override;

    QString location() const override;
    QString title() const override;
    bool isHistoryBackEnabled() const override;
    bool isHistoryForwardEnabled() const override;
    QImage snapshot() const override;

    // The engine's view (null after dispose()).
    QWebEngineView* view() const { return m_view.data(); }
    bool isDisposed() const { return m_disposed; }

private:
    class Page;
    // The page asks whether it may go to `url`.
    bool navigationRequested(const QUrl& url, bool mainFrame);
    void urlChanged();
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void focusChanged(QWidget* old, QWidget* now);
    // Runs an engine callback: errors stop here, and the view outlives a
    // holder that lets go inside it.
    template <class Call>
    void engineCallback(const QString& eventType, Call&& call);

    std::unique_ptr<NativeOverlay> m_overlay;
    QPointer<QWebEngineView> m_view;
    Page* m_page = nullptr;
    QRectF m_viewPort;
    bool m_disposed = false;
    // loadString's content is on its way: its navigation asks nobody.
    bool m_contentPending = false;
    QMetaObject::Connection m_focusConnection;
};

} // namespace tk
