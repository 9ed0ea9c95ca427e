#pragma once

#include "rt/core/WeakRef.h"
#include "rt/events/EventDispatcher.h"
#include "tk/native/INativeWebView.h"

#include <QStringList>

namespace tk {

// A web view without a browser: it keeps the address history, answers the
// navigation events as a browser would (on the next turn of the loop:
// "locationChanging", then, unless cancelled, "locationChange" and
// "complete") and records every call, so that components and tests can run
// where no engine is available. Page-side navigation (a script setting its
// location) is played with navigateFromPage().
class StubNativeWebView : public rt::EventDispatcher, public INativeWebView {
    RT_OBJECT
public:
    StubNativeWebView();
    ~StubNativeWebView() override;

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
    QString title() const override { return m_title; }
    bool isHistoryBackEnabled() const override { return m_index > 0; }
    bool isHistoryForwardEnabled() const override { return m_index + 1 < m_history.size(); }
    QImage snapshot() const override;

    // --- Test side
    // The calls made, one line each ("loadURL http://a", "setViewPort 0,0,360x600", "setStage on",
    // "loadString text/html file:///pages/"...).
    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    const QString& loadedString() const { return m_loadedString; }
    bool isDisposed() const { return m_disposed; }
    // The page moves itself to an address (as a script or a link would).
    void navigateFromPage(const QString& url);
    void setTitle(const QString& title) { m_title = title; }

private:
    void record(const QString& call) { m_calls.append(call); }
    static constexpr qsizetype NEW_ENTRY = -1;
    // On the next turn: asks the listeners, then (unless cancelled) goes to
    // `url`, as a new history entry or to the entry at `historyIndex`.
    void navigate(const QString& url, qsizetype historyIndex);

    rt::WeakRef<StageRoot> m_stage;
    QRectF m_viewPort;
    QStringList m_history;
    qsizetype m_index = -1;
    QString m_title;
    QString m_loadedString;
    QStringList m_calls;
    bool m_disposed = false;
};

} // namespace tk
