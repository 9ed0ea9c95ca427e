/*
 * Loads a module by id, either after downloading its file or from bytes handed over; in both cases
 * onComplete looks the id up among the built-in modules, and the file or bytes are not read here.
 * A download's events are passed on to the loader's own listeners, while loadBytes sends open and
 * progress itself on a later turn. A generation counter, raised by load, loadBytes and unload,
 * tells a waiting loadBytes task that it is outdated.
 */
#include "rt/modules/ModuleFileLoader.h"

#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/loop/Loop.h"

#include <algorithm>
#include <cstdint>

namespace rt {

namespace {
// The platform's number of a load that produced no usable content.
constexpr int LOAD_ERROR = 2046;
} // namespace

RT_DEFINE_CLASS(ModuleFileLoader, "rt.modules::ModuleFileLoader", b)
{
    b.base<EventDispatcher>()
        .property("url", &ModuleFileLoader::url)
        .property("moduleId", &ModuleFileLoader::moduleId)
        .property("content", &ModuleFileLoader::content);
}

void ModuleFileLoader::load(const QString& url, const QString& moduleId)
{
    ++m_generation;
    if (m_http)
        m_http->close();
    m_url = url;
    m_moduleId = moduleId;
    m_content.reset();
    m_http = HttpLoader::create();
    m_http->addEventListener(Event::OPEN, Listener(this, &ModuleFileLoader::forward));
    m_http->addEventListener(ProgressEvent::PROGRESS, Listener(this, &ModuleFileLoader::forward));
    m_http->addEventListener(IOErrorEvent::IO_ERROR, Listener(this, &ModuleFileLoader::forward));
    m_http->addEventListener(SecurityErrorEvent::SECURITY_ERROR, Listener(this, &ModuleFileLoader::forward));
    m_http->addEventListener(Event::COMPLETE, Listener(this, &ModuleFileLoader::onComplete));
    HttpRequest request;
    request.url = url;
    // Replacing the QTemporaryDir deletes the previous folder, so the old request is closed first;
    // the member keeps the new folder while the download runs.
    m_download = std::make_unique<QTemporaryDir>();
    if (m_download->isValid())
        request.saveTo = m_download->filePath(QStringLiteral("download") + FILE_EXTENSION);
    m_http->load(request);
}

void ModuleFileLoader::loadBytes(const QByteArray& bytes, const QString& moduleId)
{
    if (m_http)
        m_http->close();
    m_http.reset();
    m_url.clear();
    m_moduleId = moduleId;
    m_content.reset();
    // The event's byte counts are 32-bit: 5000000000 bytes are reported as 4294967295.
    const auto size = static_cast<std::uint32_t>(std::min<qsizetype>(bytes.size(), UINT32_MAX));
    const auto generation = ++m_generation;
    Loop::callLater(this, [this, size, generation] {
        // Of two loadBytes calls in one turn, with generations 1 and 2, the first task finds 2 and
        // sends nothing.
        if (generation != m_generation)
            return;
        const auto keep = self();
        dispatchEvent(makeEvent(Event::OPEN));
        dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, false, false, size, size));
        onComplete(nullptr);
    });
}

void ModuleFileLoader::forward(const EventPtr& event)
{
    dispatchEvent(event);
}

void ModuleFileLoader::onComplete(const EventPtr&)
{
    const std::optional<BuiltinModule> module = BuiltinModules::activate(m_moduleId);
    if (!module) {
        // A missing module arrives as the same event type as a failed download, so one listener
        // covers both.
        dispatchEvent(make<IOErrorEvent>(
            IOErrorEvent::IO_ERROR, false, false,
            QStringLiteral("Error #%1: The program has no module \"%2\" (%3).").arg(LOAD_ERROR).arg(m_moduleId, m_url),
            LOAD_ERROR));
        return;
    }
    m_content = make<ModuleFactory>(*module);
    dispatchEvent(makeEvent(Event::INIT));
    dispatchEvent(makeEvent(Event::COMPLETE));
    m_content->announceReady();
}

void ModuleFileLoader::unload()
{
    ++m_generation;
    if (m_http)
        m_http->close();
    // Without content no unload event goes out, so a second unload in a row is silent.
    if (!m_content)
        return;
    m_content.reset();
    dispatchEvent(makeEvent(Event::UNLOAD));
}

} // namespace rt
