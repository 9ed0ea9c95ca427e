/*
 * Downloads a zip archive to a temporary folder with HttpLoader, then unpacks it on a pool thread
 * and reports each entry as an event. load() passes the transfer's events on to its own listeners;
 * the transfer's completion starts readArchive(), whose worker posts its reports to the event
 * thread. Both sides share the m_cancelled flag, which stops the worker, and an InFlight count,
 * which makes it wait when listeners fall behind. m_generation is used on the event thread alone:
 * close() and load() raise it, and whatever an older load still sends is dropped.
 */
#include "rt/net/ArchiveStreamLoader.h"

#include "rt/core/Class.h"
#include "rt/core/KeepAlive.h"
#include "rt/events/ErrorEvent.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/loop/Loop.h"
#include "rt/net/HttpStatusEvent.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>

namespace rt {

RT_DEFINE_CLASS(ArchiveEntryEvent, "rt.net::ArchiveEntryEvent", b)
{
    b.base<Event>().property("name", &ArchiveEntryEvent::name);
}

RT_DEFINE_CLASS(ArchiveStreamLoader, "rt.net::ArchiveStreamLoader", b)
{
    b.base<EventDispatcher>();
}

namespace {

// The size of one read from the archive file.
constexpr std::size_t kBlock = 64 * 1024;

// readArchive() takes this value once at its start, so a change counts from the next archive on.
std::atomic<qint64> g_maxEntryBytes{256 * 1024 * 1024};

// The unpacked bytes between the worker and the event thread.
struct InFlight {
    std::mutex mutex;
    std::condition_variable drained;
    qint64 bytes = 0;

    // Waits until `more` fits (or nothing is in flight); false when cancelled.
    bool reserve(qint64 more, const std::atomic_bool& cancelled)
    {
        std::unique_lock lock(mutex);
        // An entry waits while it would pass the limit together with what is in flight: at 20 MiB
        // in flight, one of 15 MiB waits, since 35 is above 32. With nothing in flight an entry
        // goes whatever its size, or one above 32 MiB would wait forever.
        while (bytes > 0 && bytes + more > ArchiveStreamLoader::MAX_BYTES_IN_FLIGHT) {
            if (cancelled.load())
                return false;
            // The wait is cut into steps of 50 ms because nothing signals `drained` on a cancel:
            // reports dropped on the event thread never call release().
            drained.wait_for(lock, std::chrono::milliseconds(50));
        }
        bytes += more;
        return true;
    }
    void release(qint64 less)
    {
        {
            const std::lock_guard lock(mutex);
            bytes -= less;
        }
        drained.notify_all();
    }
};

std::uint32_t clamp32(std::uint64_t n)
{
    // ProgressEvent is given 32-bit counts: 5,000,000,000 bytes become 4,294,967,295 instead of
    // wrapping round to 705,032,704.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

ArchiveEntryEvent::ArchiveEntryEvent(QString name, Kind kind, QByteArray bytes)
    : Event(ENTRY), m_name(std::move(name)), m_kind(kind), m_bytes(std::move(bytes))
{
}

EventPtr ArchiveEntryEvent::clone() const
{
    return make<ArchiveEntryEvent>(m_name, m_kind, m_bytes);
}

QString ArchiveEntryEvent::toString() const
{
    return formatToString(QStringLiteral("ArchiveEntryEvent"), {QStringLiteral("type"), QStringLiteral("name")});
}

qint64 ArchiveStreamLoader::maxEntryBytes()
{
    return g_maxEntryBytes.load();
}

void ArchiveStreamLoader::setMaxEntryBytes(qint64 bytes)
{
    g_maxEntryBytes.store(bytes);
}

ArchiveStreamLoader::ArchiveStreamLoader() : m_cancelled(std::make_shared<std::atomic_bool>(false)) {}

ArchiveStreamLoader::~ArchiveStreamLoader()
{
    // The worker holds its own reference to the flag, so it can still read it when the loader is
    // gone.
    m_cancelled->store(true);
    if (m_http)
        m_http->close();
}

std::shared_ptr<ArchiveStreamLoader> ArchiveStreamLoader::create()
{
    return make<ArchiveStreamLoader>();
}

void ArchiveStreamLoader::load(const QString& url)
{
    close();
    // A new flag instead of clearing the old one: a worker of the previous load may still hold
    // that and must go on seeing true.
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    const auto generation = ++m_generation;
    m_lengthUnknown = false;
    m_fullProgress = false;
    m_folder = std::make_unique<QTemporaryDir>();
    KeepAlive::keep(self());
    if (!m_folder->isValid()) {
        Loop::callLater(this, [this, generation] {
            if (generation != m_generation)
                return;
            KeepAlive::release(this);
            dispatchEvent(
                make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, QStringLiteral("No room for the archive.")));
        });
        return;
    }
    const QString path = m_folder->filePath(QStringLiteral("archive.zip"));
    m_http = HttpLoader::create();
    const auto done = [this, generation](const EventPtr& event) {
        if (generation != m_generation)
            return;
        // Holds the loader through the dispatch, since the release on the next line may drop the
        // last other reference.
        const auto keep = self();
        KeepAlive::release(this);
        dispatchEvent(event);
    };
    m_http->addEventListener(Event::OPEN, Listener::bound(this, [this, generation](const EventPtr& event) {
                                 if (generation == m_generation)
                                     dispatchEvent(event);
                             }));
    m_http->addEventListener(ProgressEvent::PROGRESS, Listener::bound(this, [this, generation](const EventPtr& event) {
                                 if (generation != m_generation)
                                     return;
                                 // Qt reports the bytes received as the total once the body
                                 // is complete, length or not: that report waits for the
                                 // headers, which tell whether the total was known.
                                 const auto loaded = m_http->bytesLoaded();
                                 const auto total = m_http->bytesTotal();
                                 // Once a total of 0 has been seen the length stays unknown, so
                                 // the last report, where loaded equals total, goes out with 0:
                                 // 1000 of 1000 becomes 1000 of 0.
                                 m_lengthUnknown = m_lengthUnknown || total == 0;
                                 if (!m_lengthUnknown && loaded == total) {
                                     // With no earlier report to go by, 1000 of 1000 may come from
                                     // a server that gave no length. The report is held until the
                                     // status event, which HttpLoader sends before its "complete".
                                     m_fullProgress = true;
                                     return;
                                 }
                                 dispatchProgress(loaded, m_lengthUnknown ? 0 : total);
                                 (void)event;
                             }));
    m_http->addEventListener(
        HttpStatusEvent::HTTP_STATUS, Listener::bound(this, [this, generation](const EventPtr& event) {
            if (generation != m_generation || !m_fullProgress)
                return;
            m_fullProgress = false;
            const auto status = std::static_pointer_cast<HttpStatusEvent>(event);
            const bool known =
                std::any_of(status->responseHeaders().begin(), status->responseHeaders().end(),
                            [](const auto& h) { return h.first.compare("Content-Length", Qt::CaseInsensitive) == 0; });
            dispatchProgress(m_http->bytesLoaded(), known ? m_http->bytesLoaded() : 0);
        }));
    m_http->addEventListener(IOErrorEvent::IO_ERROR, Listener::bound(this, done));
    m_http->addEventListener(SecurityErrorEvent::SECURITY_ERROR, Listener::bound(this, done));
    // The loader's hold on itself stays in place here: the worker's last report releases it.
    m_http->addEventListener(Event::COMPLETE, Listener::bound(this, [this, generation, path](const EventPtr&) {
                                 if (generation == m_generation)
                                     readArchive(path);
                             }));
    HttpRequest request;
    request.url = url;
    request.saveTo = path;
    m_http->load(request);
}

void ArchiveStreamLoader::dispatchProgress(std::uint64_t loaded, std::uint64_t total)
{
    dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, false, false, clamp32(loaded), clamp32(total)));
}

void ArchiveStreamLoader::close()
{
    // Raised before the flag is set, so that a worker which sees the flag can only post reports
    // that are already out of date.
    ++m_generation;
    m_cancelled->store(true);
    if (m_http)
        m_http->close();
    m_http.reset();
    KeepAlive::release(this);
}

void ArchiveStreamLoader::readArchive(const QString& path)
{
    // The worker reads; each report travels to the event thread on its own,
    // in order, and is dropped there when the loader was closed meanwhile.
    const auto generation = m_generation;
    const auto cancelled = m_cancelled;
    // Weak, so that a running worker does not keep alive a loader that was closed and let go.
    const std::weak_ptr<ArchiveStreamLoader> weak = self<ArchiveStreamLoader>();
    // Events are made on the event thread: the worker hands over plain data.
    using MakeEvent = std::function<EventPtr()>;
    const auto post = [weak, generation](MakeEvent makeEvent, bool last) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, generation, makeEvent = std::move(makeEvent), last] {
                // The locked reference also carries the loader through the dispatch after its hold
                // is released.
                const auto loader = weak.lock();
                if (!loader || generation != loader->m_generation)
                    return;
                if (last)
                    KeepAlive::release(loader.get());
                loader->dispatchEvent(makeEvent());
            },
            Qt::QueuedConnection);
    };
    const auto inFlight = std::make_shared<InFlight>();
    const qint64 maxEntry = maxEntryBytes();
    QThreadPool::globalInstance()->start([path, cancelled, post, inFlight, maxEntry] {
        archive* reader = archive_read_new();
        // The whole archive is on disk by now: the zip reader takes entry
        // kinds from the central directory, which the local headers lack.
        archive_read_support_format_zip(reader);
        archive_read_support_filter_none(reader);
        if (archive_read_open_filename(reader, path.toLocal8Bit().constData(), kBlock) != ARCHIVE_OK) {
            const QString why = QString::fromUtf8(archive_error_string(reader));
            post([why] { return make<ErrorEvent>(ArchiveStreamLoader::PARSE_ERROR, false, false, why); }, true);
            archive_read_free(reader);
            return;
        }
        archive_entry* entry = nullptr;
        bool failed = false;
        bool tooLarge = false;
        int count = 0;
        while (!cancelled->load()) {
            const int header = archive_read_next_header(reader, &entry);
            if (header == ARCHIVE_EOF)
                break;
            // A warning still leaves a usable entry; the codes below it do not.
            if (header < ARCHIVE_WARN) {
                failed = true;
                break;
            }
            ++count;
            // libarchive gives null for a name that it cannot turn into UTF-8; the name as stored
            // is used then.
            const char* rawName = archive_entry_pathname_utf8(entry);
            const QString name = QString::fromUtf8(rawName ? rawName : archive_entry_pathname(entry));
            const auto type = archive_entry_filetype(entry);
            auto kind = ArchiveEntryEvent::Kind::Other;
            if (type == AE_IFREG)
                kind = ArchiveEntryEvent::Kind::File;
            else if (type == AE_IFDIR)
                kind = ArchiveEntryEvent::Kind::Folder;
            QByteArray bytes;
            if (kind == ArchiveEntryEvent::Kind::File) {
                char block[kBlock];
                for (;;) {
                    const auto n = archive_read_data(reader, block, sizeof block);
                    if (n < 0) {
                        failed = true;
                        break;
                    }
                    if (n == 0)
                        break;
                    // Counts the bytes really unpacked, not the size that the entry's header
                    // states, and checks before appending, so that `bytes` never grows past the
                    // limit. An entry of exactly maxEntry bytes passes.
                    if (bytes.size() + n > maxEntry) {
                        tooLarge = true;
                        break;
                    }
                    bytes.append(block, static_cast<qsizetype>(n));
                }
                // The break above leaves only the read loop; an entry cut short is not reported.
                if (failed || tooLarge)
                    break;
            }
            const qint64 size = bytes.size();
            if (!inFlight->reserve(size, *cancelled))
                break;
            post(
                [name, kind, bytes = std::move(bytes), inFlight, size] {
                    // Runs on the event thread just before the event is dispatched; the entry's
                    // bytes stop counting there, which lets a waiting worker go on.
                    inFlight->release(size);
                    return make<ArchiveEntryEvent>(name, kind, bytes);
                },
                false);
        }
        // A body that is no zip at all shows no header: the reader then ends
        // at once, as an empty archive would, unless it said why.
        if (!failed && count == 0 && archive_errno(reader) != 0)
            failed = true;
        if (tooLarge) {
            post(
                [] {
                    return make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false,
                                              QStringLiteral("An entry of the archive is larger than allowed."));
                },
                true);
        } else if (failed) {
            // Copied into a QString before archive_read_free(), which takes the reader's error
            // text with it.
            const char* error = archive_error_string(reader);
            const QString why = QString::fromUtf8(error ? error : "Damaged archive");
            post([why] { return make<ErrorEvent>(ArchiveStreamLoader::PARSE_ERROR, false, false, why); }, true);
        } else {
            // A cancelled reading also ends here; its "complete" is dropped on the event thread,
            // because the generation has moved on or the loader is gone.
            post([] { return make<Event>(Event::COMPLETE); }, true);
        }
        archive_read_free(reader);
    });
}

} // namespace rt
