#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/modules/ModuleFactory.h"
#include "rt/net/HttpLoader.h"

#include <QTemporaryDir>

#include <memory>

namespace rt {

// The runtime's loader of module files. It fetches the file at an address
// over HTTP, so that the transfer, its progress and its failures are those of
// a real load, and then makes live the program's built-in module of the
// file's module id (see BuiltinModules): nothing fetched is ever run.
//
// The file streams to a temporary folder of the loader's (under the HTTP
// client's download limit), never into memory, and goes with the loader.
//
// Events: "open", "progress" (ProgressEvent), then "init" and "complete"
// with content() set, or exactly one of "ioError" (no connection, an error
// status, no built-in module of that id) and "securityError" (an address
// other than http or https); "unload" after unload() of a loaded module.
class ModuleFileLoader : public EventDispatcher {
    RT_OBJECT
public:
    // Extension of module files.
    static inline const QString FILE_EXTENSION = QStringLiteral(".module");

    ModuleFileLoader() = default;

    void load(const QString& url, const QString& moduleId);
    // The same load over a module file's bytes already at hand (an unpacked
    // and verified package): "open", "progress", then "init" and "complete"
    // or "ioError", all from the next loop turn on. As with an address, only
    // the built-in module of the id becomes live; the bytes never run.
    void loadBytes(const QByteArray& bytes, const QString& moduleId);
    // Drops the loaded module ("unload") or stops the transfer under way.
    void unload();

    const QString& url() const { return m_url; }
    const QString& moduleId() const { return m_moduleId; }
    // The module's factory once the load completed; it announces "ready".
    const ModuleFactoryPtr& content() const { return m_content; }

private:
    void forward(const EventPtr& event);
    void onComplete(const EventPtr& event);

    QString m_url;
    QString m_moduleId;
    HttpLoaderPtr m_http;
    std::unique_ptr<QTemporaryDir> m_download;
    ModuleFactoryPtr m_content;
    // Counts loads, so that a byte load overtaken by another is dropped.
    std::uint64_t m_generation = 0;
};

using ModuleFileLoaderPtr = std::shared_ptr<ModuleFileLoader>;

} // namespace rt
