/*
 * Runs one HTTP transfer at a time, or reads one file of the package, and reports it as events.
 * load() closes what was under way, resets the state and calls start(), which sends the request
 * through HttpClient and connects Qt's signals. Body bytes from the network pass through take(),
 * which enforces the size limit and fills m_data or the file. A network transfer ends in
 * onFinished() or abort(), and both call release() before they dispatch the outcome, so that a
 * listener can start the next load. close() raises m_generation, by which onFinished() and
 * failLater() notice that their load is over.
 */
#include "rt/net/HttpLoader.h"

#include "rt/core/Class.h"
#include "rt/core/KeepAlive.h"
#include "rt/core/Singletons.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/loop/Guarded.h"
#include "rt/net/HttpClient.h"
#include "rt/net/HttpStatusEvent.h"
#include "rt/system/ApplicationInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

namespace rt {

namespace {
// The same numbers stand in the texts of streamError() and securityError(), so they change
// together.
constexpr int STREAM_ERROR = 2032;
constexpr int SECURITY_ERROR = 2048;
constexpr qint64 READ_AHEAD = 1024 * 1024;

const Logger& logger()
{
    static const Logger l = Log::getLogger(QStringLiteral("HttpLoader"));
    return l;
}

std::uint32_t clampedBytes(std::uint64_t bytes)
{
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
}

QString streamError(const QString& url)
{
    return QStringLiteral("Error #2032: Stream Error. URL: %1").arg(url);
}

QString securityError(const QString& url)
{
    return QStringLiteral("Error #2048: Security sandbox violation: cannot load data from %1.").arg(url);
}

bool isSecurityFailure(QNetworkReply::NetworkError error)
{
    // An https address that redirects to plain http ends here too, as InsecureRedirectError,
    // because start() lets Qt follow no redirect that is less secure than the request.
    return error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::ProtocolUnknownError ||
           error == QNetworkReply::InsecureRedirectError;
}

// The loaders under way. Never destroyed: loaders may go during static
// destruction.
using Loaders = std::unordered_map<const HttpLoader*, std::weak_ptr<HttpLoader>>;
Loaders& underWay()
{
    static auto* const loaders = new Loaders();
    return *loaders;
}

// A reset of the process's singletons (between test cases) closes the
// loaders still under way. Dropping its hold is not enough: a loader whose
// listeners hold it (as a channel's do, through its request) outlives the
// hold, and its answer, arriving in the next test case, would reach
// listeners of a world that is gone.
void closeAtReset(const std::shared_ptr<HttpLoader>& loader)
{
    static bool registered = false;
    // One hook is enough for the whole table; it clears the flag, so that the first load after a
    // reset adds it again.
    if (!std::exchange(registered, true))
        Singletons::onCreated([] {
            registered = false;
            // Taken first: closing one loader may end others.
            const Loaders loaders = std::exchange(underWay(), {});
            for (const auto& [key, weak] : loaders)
                if (const std::shared_ptr<HttpLoader> open = weak.lock())
                    open->close();
        });
    // Weak, so that the table itself keeps no loader alive.
    underWay().insert_or_assign(loader.get(), loader);
}
} // namespace

RT_DEFINE_CLASS(HttpLoader, "rt.net::HttpLoader", b)
{
    b.base<EventDispatcher>()
        .property("url", &HttpLoader::url)
        .property("status", &HttpLoader::status)
        .property("bytesLoaded", [](const HttpLoader& l) { return static_cast<double>(l.bytesLoaded()); })
        .property("bytesTotal", [](const HttpLoader& l) { return static_cast<double>(l.bytesTotal()); });
}

HttpLoader::HttpLoader() = default;

HttpLoader::~HttpLoader()
{
    underWay().erase(this);
    if (m_reply) {
        m_signals.reset();
        m_reply->deleteLater();
    }
    Loop::cancel(m_timer);
    Loop::cancel(m_idleCheck);
}

std::shared_ptr<HttpLoader> HttpLoader::create()
{
    return make<HttpLoader>();
}

QByteArray HttpLoader::responseHeader(const QByteArray& name) const
{
    for (const auto& [key, value] : m_responseHeaders)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void HttpLoader::load(const HttpRequest& request)
{
    close();
    m_url = request.url;
    // Error texts are built from this form, so an address marked private does not appear in them.
    m_shownUrl = request.privateAddress ? QStringLiteral("(private address)") : request.url;
    m_data.clear();
    m_status = 0;
    m_responseHeaders.clear();
    m_responseCookies.clear();
    m_bytesLoaded = m_bytesTotal = 0;
    // Counts body bytes for the limit in take(); m_bytesLoaded follows Qt's progress signals
    // instead, and during an upload it counts the bytes sent.
    m_received = 0;
    m_timedOut = false;
    m_tooLarge = false;
    // loading() tests this hold. It must be in place before start(), whose failLater() would
    // otherwise find the loader idle and stay silent.
    KeepAlive::keep(self());
    closeAtReset(self<HttpLoader>());
    start(request);
}

void HttpLoader::start(const HttpRequest& request)
{
    QUrl url(request.url);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && scheme == u"app") {
        loadPackaged(url);
        return;
    }
    if (!url.isValid() || (scheme != u"http" && scheme != u"https")) {
        // Only the network is reached this way: never a local file.
        failLater(SecurityErrorEvent::SECURITY_ERROR, securityError(m_shownUrl), SECURITY_ERROR);
        return;
    }
    const QString method = request.method.toUpper();
    // GET and HEAD have no body here, so variables join the query: ?x=1 with a = "b c" becomes
    // ?x=1&a=b%20c. The old query is taken in encoded form, so that an escaped & in it stays
    // escaped.
    if ((method == HttpRequest::GET || method == HttpRequest::HEAD) && !request.variables.isEmpty()) {
        QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
        if (!query.isEmpty())
            query += '&';
        url.setQuery(QString::fromLatin1(query + HttpClient::encodeVariables(request.variables)), QUrl::StrictMode);
    }
    QNetworkRequest network(url);
    for (const auto& [name, value] : request.requestHeaders)
        network.setRawHeader(name, value);
    // Manual on both sides: no stored cookie is sent and none of the answer's is stored.
    if (!request.useCookieStore) {
        network.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        network.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    // Without following, a redirect's own answer ends the transfer, with its status and headers.
    network.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                       ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                       : QNetworkRequest::ManualRedirectPolicy);
    m_uploading = method == HttpRequest::POST && request.upload.has_value();
    if (!request.saveTo.isEmpty()) {
        QDir().mkpath(QFileInfo(request.saveTo).absolutePath());
        // QSaveFile writes beside the target and replaces it only on commit(), so an existing file
        // stays whole until the download is complete.
        m_file = std::make_unique<QSaveFile>(request.saveTo);
        if (!m_file->open(QIODevice::WriteOnly)) {
            logger().info(QStringLiteral("cannot write {0}: {1}"), request.saveTo, m_file->errorString());
            m_file.reset();
            failLater(IOErrorEvent::IO_ERROR, streamError(m_shownUrl), STREAM_ERROR);
            return;
        }
    }

    QNetworkReply* reply = HttpClient::instance().send(request, network);
    if (!reply) {
        logger().info(QStringLiteral("{0}: the file to upload cannot be read"), m_shownUrl);
        // The target file opened above, if there is one, is dropped by release() when the error
        // goes out.
        failLater(IOErrorEvent::IO_ERROR, streamError(m_shownUrl), STREAM_ERROR);
        return;
    }
    // Qt reads no further ahead of this loader than this, so that a body
    // past its limit is stopped near it, not wherever the network had got to.
    reply->setReadBufferSize(READ_AHEAD);
    m_reply = reply;
    // The connections hang on this object, so destroying it cuts them all at once. They hold the
    // loader weakly and so do not keep it alive.
    m_signals = std::make_unique<QObject>();
    QObject* const context = m_signals.get();
    const std::weak_ptr<HttpLoader> weak = self<HttpLoader>();
    // Qt's signals are entry points of the loop: what a listener throws stops there.
    QObject::connect(reply, &QNetworkReply::finished, context, [weak] {
        runGuarded("an HTTP reply", [&] {
            if (auto loader = weak.lock())
                loader->onFinished();
        });
    });
    // The body is taken as it arrives, so that its limit holds while it does.
    QObject::connect(reply, &QNetworkReply::readyRead, context, [weak] {
        runGuarded("an HTTP reply", [&] {
            if (auto loader = weak.lock())
                loader->onReadyRead();
        });
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, context, [weak](qint64 done, qint64 total) {
        runGuarded("an HTTP reply", ProgressEvent::PROGRESS, [&] {
            if (auto loader = weak.lock()) {
                // Traffic in either direction counts as activity, though only one is reported.
                loader->touch();
                if (!loader->m_uploading)
                    loader->onProgress(done, total);
            }
        });
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, context, [weak](qint64 done, qint64 total) {
        runGuarded("an HTTP reply", ProgressEvent::PROGRESS, [&] {
            if (auto loader = weak.lock()) {
                loader->touch();
                if (loader->m_uploading)
                    loader->onProgress(done, total);
            }
        });
    });
    // Counts from the start of the transfer whether or not bytes move, unlike the idle check
    // below.
    if (request.timeout > 0)
        m_timer = Loop::schedule(request.timeout, [weak] {
            if (auto loader = weak.lock())
                loader->onTimeout();
        });
    m_idleMs = HttpClient::limits().idleTimeoutMs;
    touch();
    if (m_idleMs > 0)
        scheduleIdleCheck();
    logger().debug(QStringLiteral("{0} {1}"), method, m_shownUrl);
    // Last, since a listener may close the loader or start another load.
    dispatchEvent(makeEvent(Event::OPEN));
}

void HttpLoader::loadPackaged(const QUrl& url)
{
    const QStringList segments = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool confined =
        !segments.isEmpty() && url.host().isEmpty() &&
        std::none_of(segments.begin(), segments.end(), [](const QString& segment) {
            return segment == u".." || segment.contains(QLatin1Char('\\')) || segment.contains(QChar(0));
        });
    if (!confined) {
        failLater(SecurityErrorEvent::SECURITY_ERROR, securityError(m_shownUrl), SECURITY_ERROR);
        return;
    }
    QFile file(ApplicationInfo::packageDirectory() + QLatin1Char('/') + segments.join(QLatin1Char('/')));
    if (!file.open(QIODevice::ReadOnly)) {
        failLater(IOErrorEvent::IO_ERROR, streamError(m_shownUrl), STREAM_ERROR);
        return;
    }
    QByteArray data = file.readAll();
    logger().debug(QStringLiteral("app: {0} ({1} bytes)"), m_url, data.size());
    // No progress or status event follows for a packaged file, only "complete" in a later turn.
    dispatchEvent(makeEvent(Event::OPEN));
    const std::uint64_t generation = m_generation;
    Loop::callLater([loader = self<HttpLoader>(), generation, data = std::move(data)] {
        if (loader->m_generation != generation || !loader->loading())
            return;
        loader->release();
        loader->m_data = data;
        loader->m_bytesLoaded = loader->m_bytesTotal = static_cast<std::uint64_t>(data.size());
        loader->dispatchEvent(makeEvent(Event::COMPLETE));
    });
}

void HttpLoader::failLater(const QString& type, const QString& text, int errorID)
{
    // Errors found inside load() wait for a later turn, so that the caller can still add
    // listeners. A close() or a new load() before then changes m_generation, and the error is
    // dropped.
    const std::uint64_t generation = m_generation;
    Loop::callLater([loader = self<HttpLoader>(), generation, type, text, errorID] {
        if (loader->m_generation != generation || !loader->loading())
            return;
        loader->release();
        if (type == SecurityErrorEvent::SECURITY_ERROR)
            loader->dispatchEvent(make<SecurityErrorEvent>(type, false, false, text, errorID));
        else
            loader->dispatchEvent(make<IOErrorEvent>(type, false, false, text, errorID));
    });
}

void HttpLoader::onProgress(qint64 done, qint64 total)
{
    // Qt gives -1 for an unknown total, which is reported as 0.
    m_bytesLoaded = static_cast<std::uint64_t>(std::max<qint64>(done, 0));
    m_bytesTotal = static_cast<std::uint64_t>(std::max<qint64>(total, 0));
    dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, false, false, clampedBytes(m_bytesLoaded),
                                      clampedBytes(m_bytesTotal)));
}

void HttpLoader::onReadyRead()
{
    if (m_reply) {
        touch();
        take(m_reply->readAll());
    }
}

bool HttpLoader::take(const QByteArray& bytes)
{
    const HttpClient::Limits& limits = HttpClient::limits();
    const qint64 limit = m_file ? limits.maxDownloadBytes : limits.maxResponseBytes;
    // Counted before it is checked: a body of exactly the limit passes, one byte more ends the
    // transfer. On false the loader has been released and the error sent, so callers must stop.
    m_received += bytes.size();
    if (m_received > limit) {
        m_tooLarge = true;
        m_data.clear();
        m_data.squeeze();
        abort(QStringLiteral("the response passed its limit of %1 bytes").arg(limit));
        return false;
    }
    if (!m_file) {
        m_data += bytes;
        return true;
    }
    if (m_file->write(bytes) == bytes.size())
        return true;
    // The text is put together before abort() runs, because release() drops m_file.
    abort(QStringLiteral("cannot write %1: %2").arg(m_file->fileName(), m_file->errorString()));
    return false;
}

void HttpLoader::onTimeout()
{
    m_timer = 0;
    // Whatever arrived so far stays readable.
    if (m_reply && take(m_reply->readAll())) {
        // Set before abort(), so that it holds when the error's listeners run.
        m_timedOut = true;
        abort(QStringLiteral("timed out"));
    }
}

void HttpLoader::touch()
{
    m_lastActivity = Loop::now();
}

void HttpLoader::scheduleIdleCheck()
{
    const std::weak_ptr<HttpLoader> weak = self<HttpLoader>();
    // touch() only notes the time, so the timer is not reset for each piece of data. With a limit
    // of 60000 ms and data at 50000, a check due at 60000 finds 10000 ms of quiet and is put off
    // to 110000.
    m_idleCheck = Loop::scheduleAt(m_lastActivity + m_idleMs, [weak] {
        if (auto loader = weak.lock())
            loader->checkIdle();
    });
}

void HttpLoader::checkIdle()
{
    m_idleCheck = 0;
    if (!m_reply)
        return;
    if (Loop::now() - m_lastActivity < m_idleMs) {
        scheduleIdleCheck();
        return;
    }
    // A server that went quiet: what arrived so far stays readable.
    if (take(m_reply->readAll())) {
        m_timedOut = true;
        abort(QStringLiteral("nothing moved for %1 ms").arg(m_idleMs));
    }
}

void HttpLoader::abort(const QString& why)
{
    // The reply goes with release(), which stops its transfer; listeners may
    // drop the last reference to this loader.
    const auto keep = self<HttpLoader>();
    // The reason goes to the log alone; listeners get the general stream error.
    logger().info(QStringLiteral("{0} aborted: {1}"), m_shownUrl, why);
    release();
    dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, streamError(m_shownUrl), STREAM_ERROR));
}

void HttpLoader::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Listeners may drop the last reference to this loader.
    const auto keep = self<HttpLoader>();
    const QNetworkReply::NetworkError error = reply->error();
    // Takes what is left in the reply; on false abort() has already reported the end.
    if (!take(reply->readAll()))
        return;
    // A download is put in place only when it is complete; else it leaves nothing.
    const bool stored = !m_file || (error == QNetworkReply::NoError && m_file->commit());
    m_file.reset();
    // 0 when no HTTP answer came, and then no status event is sent. The reply's values are copied
    // out first, because release() hands the reply over for deletion.
    m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_responseHeaders = reply->rawHeaderPairs();
    m_responseCookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    const QString responseURL = reply->url().toString();
    const QString reason = reply->errorString();
    release();

    // release() leaves the generation as it is, so a change after the dispatch can only come from
    // a listener.
    const std::uint64_t generation = m_generation;
    if (m_status > 0)
        dispatchEvent(make<HttpStatusEvent>(HttpStatusEvent::HTTP_STATUS, false, false, m_status, responseURL,
                                            m_responseHeaders));
    if (m_generation != generation)
        return; // a listener closed the loader or started another transfer
    // An answer such as 404 is an error to Qt: listeners get its status first and then "ioError".
    // A commit() that failed takes the same last branch.
    if (error == QNetworkReply::NoError && stored) {
        dispatchEvent(makeEvent(Event::COMPLETE));
    } else if (isSecurityFailure(error)) {
        dispatchEvent(make<SecurityErrorEvent>(SecurityErrorEvent::SECURITY_ERROR, false, false,
                                               securityError(m_shownUrl), SECURITY_ERROR));
    } else {
        logger().debug(QStringLiteral("{0} failed: {1}"), m_shownUrl, reason);
        dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, streamError(m_shownUrl), STREAM_ERROR));
    }
}

void HttpLoader::release()
{
    Loop::cancel(m_timer);
    m_timer = 0;
    Loop::cancel(m_idleCheck);
    m_idleCheck = 0;
    // A download not put in place goes.
    m_file.reset();
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        // Its signals to this loader are cut first so that nothing of it
        // reaches the loader any more (only those: Qt's own carry the abort
        // to the network). Aborting drops its connection, so that a server
        // still sending stops.
        m_signals.reset();
        if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
            reply->abort();
        reply->deleteLater();
    }
    underWay().erase(this);
    // Last, because this may drop the last reference to the loader; onFinished() and abort() hold
    // one of their own across it.
    KeepAlive::release(this);
}

bool HttpLoader::loading() const
{
    return KeepAlive::isKept(this);
}

void HttpLoader::close()
{
    // Raised even when nothing is under way; close() itself sends no event.
    ++m_generation;
    release();
}

} // namespace rt
