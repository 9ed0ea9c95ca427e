#pragma once

#include "tk/media/IMediaEngine.h"

#include <QStringList>

namespace tk {

// An engine that plays nothing: it records the calls it gets and reports
// what a test scripts, at once, through its client (the player). It is the
// engine wherever no real one is installed.
class ScriptedMediaEngine : public IMediaEngine {
public:
    ScriptedMediaEngine();
    ~ScriptedMediaEngine() override;

    void setClient(Client* client) override { m_client = client; }
    void load(const QUrl& url, bool video) override;
    void unload() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;

    // --- Test side
    // One line per call: "load http://a video", "unload", "play", "pause", "stop", "seek 12.5".
    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // Makes the next stop() throw an rt::Error with this message (empty: none).
    void setStopFailure(const QString& message) { m_stopFailure = message; }

    void reportState(const QString& state);
    void reportTime(double seconds);
    void reportDuration(double seconds);
    void reportBytes(double loaded, double total);
    void reportSeekable(bool seekable);
    void reportFrame(const QImage& frame);
    void reportError(const QString& reason);

private:
    Client* m_client = nullptr;
    QStringList m_calls;
    QString m_stopFailure;
};

} // namespace tk
