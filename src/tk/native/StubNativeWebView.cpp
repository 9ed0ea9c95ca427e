/*
 * Plays a browser's navigation without loading anything. The calls that navigate pass to
 * navigate(), which on a later loop turn asks the listeners, moves through the history and reports
 * the result. The history is a list of addresses with a current index, -1 while it is empty; the
 * location and the back and forward answers are worked out from these two.
 */
#include "tk/native/StubNativeWebView.h"

#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "tk/display/StageRoot.h"
#include "tk/events/LocationChangeEvent.h"

namespace tk {

RT_DEFINE_CLASS(StubNativeWebView, "tk.native::StubNativeWebView", b)
{
    b.base<rt::EventDispatcher>()
        .implements<INativeWebView>()
        .property("location", &StubNativeWebView::location)
        .property("title", &StubNativeWebView::title)
        .property("isHistoryBackEnabled", &StubNativeWebView::isHistoryBackEnabled)
        .property("isHistoryForwardEnabled", &StubNativeWebView::isHistoryForwardEnabled);
}

StubNativeWebView::StubNativeWebView() = default;

StubNativeWebView::~StubNativeWebView() = default;

void StubNativeWebView::setStage(StageRoot* stage)
{
    m_stage = rt::WeakRef<StageRoot>(stage);
    record(stage ? QStringLiteral("setStage on") : QStringLiteral("setStage off"));
}

StageRoot* StubNativeWebView::stage() const
{
    return m_stage.get();
}

void StubNativeWebView::setViewPort(const QRectF& rect)
{
    m_viewPort = rect;
    record(QStringLiteral("setViewPort %1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
}

QString StubNativeWebView::location() const
{
    return m_index >= 0 ? m_history[m_index] : QString();
}

void StubNativeWebView::navigate(const QString& url, qsizetype historyIndex)
{
    // Held weakly, so a waiting navigation does not keep the view alive and is dropped once the
    // view is gone or disposed.
    const std::weak_ptr<rt::Object> weak = weak_from_this();
    rt::Loop::callLater([weak, url, historyIndex] {
        const auto self = std::static_pointer_cast<StubNativeWebView>(weak.lock());
        if (!self || self->m_disposed)
            return;
        const auto changing =
            rt::makeEvent<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGING, false, true, url);
        // A cancelled navigation ends here, with the history untouched and no further events.
        if (!self->dispatchEvent(changing))
            return;
        // A new entry cuts off the forward part: with a, b, c and index 1, going to d leaves a, b,
        // d and index 2.
        if (historyIndex < 0) {
            self->m_history = self->m_history.mid(0, self->m_index + 1);
            self->m_history.append(url);
            self->m_index = self->m_history.size() - 1;
        } else if (historyIndex < self->m_history.size()) {
            // The index was chosen when the call was made; an earlier queued navigation may have
            // shortened the list since, hence the range check.
            self->m_index = historyIndex;
        }
        self->dispatchEvent(
            rt::makeEvent<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGE, false, false, self->location()));
        self->dispatchEvent(rt::makeEvent(rt::Event::COMPLETE));
    });
}

void StubNativeWebView::loadURL(const QString& url)
{
    record(QStringLiteral("loadURL ") + url);
    // A script address runs in the page, which stays where it is.
    if (!url.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive))
        navigate(url, NEW_ENTRY);
}

void StubNativeWebView::loadString(const QString& text, const QString& mimeType, const QString& baseUrl)
{
    record(QStringLiteral("loadString ") + mimeType + (baseUrl.isEmpty() ? QString() : u' ' + baseUrl));
    // The text is only kept for loadedString(); the history receives the base address or
    // about:blank.
    m_loadedString = text;
    navigate(baseUrl.isEmpty() ? QStringLiteral("about:blank") : baseUrl, NEW_ENTRY);
}

void StubNativeWebView::reload()
{
    record(QStringLiteral("reload"));
    // Aiming at the current index plays the events again without adding an entry.
    if (m_index >= 0)
        navigate(location(), m_index);
}

void StubNativeWebView::stop()
{
    record(QStringLiteral("stop"));
}

void StubNativeWebView::historyBack()
{
    record(QStringLiteral("historyBack"));
    // The check keeps the target at 0 or above, so it cannot be mistaken for NEW_ENTRY.
    if (isHistoryBackEnabled())
        navigate(m_history[m_index - 1], m_index - 1);
}

void StubNativeWebView::historyForward()
{
    record(QStringLiteral("historyForward"));
    if (isHistoryForwardEnabled())
        navigate(m_history[m_index + 1], m_index + 1);
}

void StubNativeWebView::assignFocus(const QString& direction)
{
    record(QStringLiteral("assignFocus ") + direction);
}

void StubNativeWebView::dispose()
{
    record(QStringLiteral("dispose"));
    // Navigations already queued see this flag and do nothing.
    m_disposed = true;
    m_stage.reset();
}

void StubNativeWebView::navigateFromPage(const QString& url)
{
    // Not recorded, since calls() lists what the app asked for and this move comes from the page.
    navigate(url, NEW_ENTRY);
}

QImage StubNativeWebView::snapshot() const
{
    // A QImage with a zero side is null, so an empty view port still gives one white pixel.
    QImage image(std::max(1, static_cast<int>(m_viewPort.width())), std::max(1, static_cast<int>(m_viewPort.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace tk
