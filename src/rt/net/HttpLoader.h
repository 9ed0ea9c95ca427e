#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/loop/Loop.h"
#include "rt/net/HttpRequest.h"

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QPointer>

#include <cstdint>
#include <memory>

class QNetworkReply;
class QSaveFile;
class QUrl;

namespace rt {

// One HTTP transfer on the shared HttpClient: load() sends the request and
// the loader reports by events: "open" when it is under way, "progress"
// (ProgressEvent: bytes of the upload while a file goes up, of the response
// otherwise), "httpStatus" (HttpStatusEvent) when a status arrived, then
// exactly one of "complete", "ioError" (no connection, a status of 400 or
// more, the time-out, no byte moving for the idle time, a body past its
// limit, an upload's file that cannot be read) and "securityError" (an
// address other than http or https, a failed TLS handshake). The response
// body stays readable after "complete" and "ioError" alike, but for one past
// its limit, which is dropped. The limits are the HttpClient's: the body is
// counted as it arrives, and a transfer past one is aborted at once.
//
// An "app:" address reads a file of the packaged assets
// (ApplicationInfo::packageDirectory()) instead: "open", then on a later turn
// "complete" with the file's bytes, or "ioError" when there is no such file.
// It sends nothing, so the request's variables, body and query are ignored,
// and a path that would climb out of the package ("..") ends in
// "securityError".
//
// A loader under way is kept alive (rt::KeepAlive) until its last event, so
// a caller need not hold it to hear the answer. A reset of the process's
// singletons (between test cases) closes every loader still under way, also
// one that its listeners hold: no answer reaches a test case that has ended.
class HttpLoader : public EventDispatcher {
    RT_OBJECT
public:
    HttpLoader();
    ~HttpLoader() override;
    static std::shared_ptr<HttpLoader> create();

    // Sends the request; a transfer still under way is closed first. Errors
    // found before anything is sent are dispatched on a later turn, so that
    // listeners added after load() hear them.
    void load(const HttpRequest& request);
    // Stops the transfer under way; no further event is dispatched for it.
    void close();

    bool loading() const;
    const QString& url() const { return m_url; }
    const QByteArray& data() const { return m_data; }
    // 0 until a status arrived (and when none did).
    int status() const { return m_status; }
    const QList<std::pair<QByteArray, QByteArray>>& responseHeaders() const { return m_responseHeaders; }
    // The value of a response header, names compared without case.
    QByteArray responseHeader(const QByteArray& name) const;
    // The cookies the response asked to set.
    const QList<QNetworkCookie>& responseCookies() const { return m_responseCookies; }
    std::uint64_t bytesLoaded() const { return m_bytesLoaded; }
    std::uint64_t bytesTotal() const { return m_bytesTotal; }
    // The last transfer ended because its time-out passed, or because
    // nothing moved for the idle time.
    bool timedOut() const { return m_timedOut; }
    // The last transfer was aborted because its body passed its limit.
    bool tooLarge() const { return m_tooLarge; }

private:
    void start(const HttpRequest& request);
    void loadPackaged(const QUrl& url);
    void failLater(const QString& type, const QString& text, int errorID);
    void onProgress(qint64 done, qint64 total);
    void onReadyRead();
    bool take(const QByteArray& bytes);
    void onFinished();
    void onTimeout();
    void scheduleIdleCheck();
    void checkIdle();
    void touch();
    void abort(const QString& why);
    void release();

    QString m_url;
    // The address as logs and error texts name it.
    QString m_shownUrl;
    QPointer<QNetworkReply> m_reply;
    // The context of this loader's connections to the reply's signals.
    std::unique_ptr<QObject> m_signals;
    bool m_uploading = false;
    Loop::Handle m_timer = 0;
    Loop::Handle m_idleCheck = 0;
    int m_idleMs = 0;
    std::int64_t m_lastActivity = 0;
    // Where a download goes (HttpRequest::saveTo), while it arrives.
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_received = 0;
    // Changes with every load() and close(): tells events of an earlier
    // transfer from those of the current one.
    std::uint64_t m_generation = 0;

    QByteArray m_data;
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_responseHeaders;
    QList<QNetworkCookie> m_responseCookies;
    std::uint64_t m_bytesLoaded = 0;
    std::uint64_t m_bytesTotal = 0;
    bool m_timedOut = false;
    bool m_tooLarge = false;
};

using HttpLoaderPtr = std::shared_ptr<HttpLoader>;

} // namespace rt
