/*
 * Writes down each command as a line of text and passes scripted reports straight to the client.
 * Commands never cause a report by themselves: after play(), a caller that wants a state or time
 * change has to report it. Reports made while no client is set are dropped.
 */
#include "tk/media/ScriptedMediaEngine.h"

#include "rt/core/Error.h"
#include "rt/core/Value.h"

namespace tk {

ScriptedMediaEngine::ScriptedMediaEngine() = default;
ScriptedMediaEngine::~ScriptedMediaEngine() = default;

void ScriptedMediaEngine::load(const QUrl& url, bool video)
{
    m_calls << QStringLiteral("load %1 %2").arg(url.toString(QUrl::FullyEncoded), video ? u"video" : u"audio");
}

void ScriptedMediaEngine::unload()
{
    m_calls << QStringLiteral("unload");
}

void ScriptedMediaEngine::play()
{
    m_calls << QStringLiteral("play");
}

void ScriptedMediaEngine::pause()
{
    m_calls << QStringLiteral("pause");
}

void ScriptedMediaEngine::stop()
{
    // Logged before the throw, so a stop that fails still shows among the calls.
    m_calls << QStringLiteral("stop");
    // The exchange empties the message as it throws, so one setStopFailure() fails one stop() and
    // the next goes through.
    if (!m_stopFailure.isEmpty())
        throw rt::Error(std::exchange(m_stopFailure, QString()));
}

void ScriptedMediaEngine::seek(double seconds)
{
    m_calls << QStringLiteral("seek ") + rt::numberToString(seconds);
}

void ScriptedMediaEngine::reportState(const QString& state)
{
    if (m_client)
        m_client->engineState(state);
}

void ScriptedMediaEngine::reportTime(double seconds)
{
    if (m_client)
        m_client->engineTime(seconds);
}

void ScriptedMediaEngine::reportDuration(double seconds)
{
    if (m_client)
        m_client->engineDuration(seconds);
}

void ScriptedMediaEngine::reportBytes(double loaded, double total)
{
    if (m_client)
        m_client->engineBytes(loaded, total);
}

void ScriptedMediaEngine::reportSeekable(bool seekable)
{
    if (m_client)
        m_client->engineSeekable(seekable);
}

void ScriptedMediaEngine::reportFrame(const QImage& frame)
{
    if (m_client)
        m_client->engineFrame(frame);
}

void ScriptedMediaEngine::reportError(const QString& reason)
{
    if (m_client)
        m_client->engineError(reason);
}

} // namespace tk
