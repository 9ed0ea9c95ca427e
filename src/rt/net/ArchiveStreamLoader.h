#pragma once

#include "rt/events/Event.h"
#include "rt/events/EventDispatcher.h"
#include "rt/net/HttpLoader.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <memory>

class QTemporaryDir;

namespace rt {

// One entry of a zip archive, as ArchiveStreamLoader reports it when the
// entry is complete: its name as the archive gives it (outside input: the
// reader never interprets it), its kind and its bytes (empty but for files).
class ArchiveEntryEvent : public Event {
    RT_OBJECT
public:
    static inline const QString ENTRY = QStringLiteral("entry");

    enum class Kind { File, Folder, Other };

    ArchiveEntryEvent(QString name = {}, Kind kind = Kind::Other, QByteArray bytes = {});

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    const QByteArray& bytes() const { return m_bytes; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    QString m_name;
    Kind m_kind;
    QByteArray m_bytes;
};

using ArchiveEntryEventPtr = std::shared_ptr<ArchiveEntryEvent>;

// Loads a zip archive from an address and reports its entries. The body
// streams to a private temporary file under the HTTP client's download limit
// (so memory stays bounded whatever the archive's size); the archive is then
// read with the streaming zip reader on a worker thread, and its reports come
// back to the event thread in order: "open" when the transfer is under way,
// "progress" (ProgressEvent; total 0 when the server gave no length), one
// "entry" (ArchiveEntryEvent) per entry, then "complete"; or, instead of the
// rest, exactly one of "ioError" (unreachable, an error status, the limits),
// "securityError" (an address the HTTP client refuses) and "parseError" (not
// a zip archive, or a damaged one). Nothing is written but the temporary
// file, which goes with the loader. A loader under way keeps itself alive
// until its last event.
class ArchiveStreamLoader : public EventDispatcher {
    RT_OBJECT
public:
    static inline const QString PARSE_ERROR = QStringLiteral("parseError");

    ArchiveStreamLoader();
    ~ArchiveStreamLoader() override;
    static std::shared_ptr<ArchiveStreamLoader> create();

    // The bytes one entry may unpack to: a larger one ends the load with
    // "ioError", as the transfer's own limits do (a small archive can hold a
    // huge entry). Process-wide; tests set their own.
    static qint64 maxEntryBytes();
    static void setMaxEntryBytes(qint64 bytes);
    // The unpacked bytes handed to the event thread and not yet reported:
    // the worker waits while more are in flight (one entry always goes).
    static constexpr qint64 MAX_BYTES_IN_FLIGHT = 32 * 1024 * 1024;

    void load(const QString& url);
    // Stops the transfer or the reading under way; nothing more is dispatched.
    void close();

private:
    void readArchive(const QString& path);
    void dispatchProgress(std::uint64_t loaded, std::uint64_t total);

    HttpLoaderPtr m_http;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Shared with the worker: set when the loader is closed or gone.
    std::shared_ptr<std::atomic_bool> m_cancelled;
    std::uint64_t m_generation = 0;
    bool m_lengthUnknown = false;
    // The report of the complete body, held until the headers are known.
    bool m_fullProgress = false;
};

using ArchiveStreamLoaderPtr = std::shared_ptr<ArchiveStreamLoader>;

} // namespace rt
