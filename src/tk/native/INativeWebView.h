#pragma once

#include "rt/events/IEventDispatcher.h"

#include <QImage>
#include <QRectF>

namespace tk {

class StageRoot;

// A browser view of the platform. It is not part of the display list: it
// floats over the stage at `viewPort` (stage pixels) while attached to a
// stage, and shows nothing while detached. Components that present a page
// keep the view port on their own bounds, attach it while they can be seen
// and show a snapshot in its place otherwise.
//
// Events: "locationChanging" (a LocationChangeEvent that a listener may
// cancel to keep the page where it is), "locationChange" after every
// completed navigation (redirects included), "complete" when a page has
// loaded, "focusIn" / "focusOut", and "error".
//
// `viewPort` is in stage pixels: the window's pixels, stage units times the
// stage's scale.
class INativeWebView : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    ~INativeWebView() override = default;

    // Null detaches.
    virtual void setStage(StageRoot* stage) = 0;
    virtual StageRoot* stage() const = 0;
    virtual QRectF viewPort() const = 0;
    virtual void setViewPort(const QRectF& rect) = 0;

    // A "javascript:" address runs its (percent-decoded) script in the page instead of going anywhere.
    virtual void loadURL(const QString& url) = 0;
    // Shows `text` as a page of `mimeType`; relative addresses in it resolve
    // against `baseUrl` (a local folder's "file:" address lets it use the
    // files there), and the page's location is the base address when one is given.
    virtual void loadString(const QString& text, const QString& mimeType = QStringLiteral("text/html"),
                            const QString& baseUrl = QString()) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    // "none", "up" or "down": where the focus enters the page.
    virtual void assignFocus(const QString& direction = QStringLiteral("none")) = 0;
    // Frees the native view; nothing works afterwards.
    virtual void dispose() = 0;

    virtual QString location() const = 0;
    virtual QString title() const = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    // The page as shown in the view port, at the view port's size.
    virtual QImage snapshot() const = 0;
};

using INativeWebViewPtr = std::shared_ptr<INativeWebView>;

} // namespace tk
