/*
 * Presents the modules of one descriptor as a single module record. load has a reader fetch the
 * descriptor, its completion starts a chain loader over the descriptions, and the chain's ready
 * event copies the loaded modules into this object before the list announces itself. Two flags
 * mark the stages: m_loaded says that the descriptor was read, m_ready that the chain has reported
 * ready. ModuleManager relies on that difference when an error arrives.
 */
#include "os/kernel/module/Modules.h"

#include "os/kernel/module/events/DebugEvent.h"
#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/modules/ModuleEvent.h"

namespace os::kernel::module {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("Modules"));
    return l;
}

// An event that is no ErrorEvent gives empty text, so messages built from it simply lack the
// reason.
QString eventText(const rt::EventPtr& event)
{
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    return error ? error->text() : QString();
}
} // namespace

RT_DEFINE_CLASS(Modules, "os.kernel.module::Modules", b)
{
    b.base<rt::EventDispatcher>()
        .implements<rt::IModuleInfo>()
        .property("url", &Modules::url, &Modules::setUrl)
        .property("loaded", &Modules::loaded)
        .property("error", &Modules::error)
        .property("ready", &Modules::ready)
        .property("setup", &Modules::setup)
        .property("data", &Modules::data, &Modules::setData)
        .property("moduleDictionary", &Modules::moduleDictionary, &Modules::setModuleDictionary);
}

// The dictionary exists from the start, so it can be read before a module is ready.
Modules::Modules(QString url) : m_url(std::move(url)), m_moduleDictionary(rt::make<ModuleDictionary>()) {}

ModuleLoaderPtr Modules::createModuleLoader()
{
    return rt::make<ModuleLoader>();
}

ModuleXMLLoaderPtr Modules::createModuleXMLLoader()
{
    return rt::make<ModuleXMLLoader>();
}

ModuleChainLoaderPtr Modules::createModuleChainLoader(const ModuleDescriptionIteratorPtr& iterator,
                                                      bool isErrorSilently)
{
    return rt::make<ModuleChainLoader>(iterator, isErrorSilently);
}

bool Modules::loadFromFile()
{
    return false;
}

// The four arguments are accepted for the interface and ignored. An empty address ends the call
// without an event, but ModuleManager cannot cause that, since its addresses end in ".xml".
void Modules::load(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
{
    if (m_url.isEmpty())
        return;
    // A descriptor that was read is not requested again; the call only announces ready.
    if (m_loaded) {
        dispatchModuleEvent(rt::ModuleEvent::READY, 100, 100);
        return;
    }
    // A failed descriptor leaves m_loaded false, so another call to load starts over with a fresh
    // reader.
    m_reader = createModuleXMLLoader();
    m_reader->addEventListener(events::DebugEvent::DEBUG_MESSAGE, rt::Listener(this, &Modules::debugEventHandler));
    m_reader->addEventListener(rt::Event::COMPLETE, rt::Listener(this, &Modules::modulesXMLLoadedHandler));
    m_reader->addEventListener(rt::ErrorEvent::ERROR, rt::Listener(this, &Modules::descriptorFailedHandler));
    // Relies on the defaults of loadData: a POST request with a random cacheKiller variable.
    m_reader->loadData(m_url);
}

void Modules::modulesXMLLoadedHandler(const rt::EventPtr&)
{
    const ModuleDescriptionVectorPtr descriptions = m_reader->getModuleDescriptionVector();
    // Must be set before the modules start. ModuleManager takes an error that arrives while this
    // is false as a failed descriptor and ends its request, so a module failing early in the chain
    // would cut off the rest.
    m_loaded = true;
    loadModules(descriptions);
}

void Modules::descriptorFailedHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: descriptorFailedHandler {0}"), event->toString());
    // m_loaded stays false here, which is how ModuleManager knows to answer with a fault.
    m_error = true;
    dispatchModuleEvent(rt::ModuleEvent::ERROR, 100, 100, eventText(event));
}

void Modules::loadModules(const ModuleDescriptionVectorPtr& descriptions)
{
    m_chain = createModuleChainLoader(rt::make<ModuleDescriptionIterator>(descriptions), true);
    // The listeners are attached before the start, so events raised during startLoadingModules
    // itself are heard too.
    m_chain->addEventListener(rt::ModuleEvent::PROGRESS, rt::Listener(this, &Modules::moduleProgressHandler));
    m_chain->addEventListener(rt::ModuleEvent::READY, rt::Listener(this, &Modules::moduleReadyHandler));
    m_chain->addEventListener(rt::ModuleEvent::ERROR, rt::Listener(this, &Modules::moduleErrorHandler));
    m_chain->addEventListener(events::DebugEvent::DEBUG_MESSAGE, rt::Listener(this, &Modules::debugEventHandler));
    m_chain->startLoadingModules();
}

void Modules::moduleReadyHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: moduleReadyHandler {0}"), event->toString());
    const ModuleDictionaryPtr& chainModules = m_chain->getModuleDictionary();
    // A key may have an ordinary module, a sandboxed one or both, so the two lookups are
    // independent and a null from either is skipped.
    for (const QString& key : chainModules->keysVector()) {
        if (const IModulePtr module = chainModules->getModule(key))
            addModule(key, module);
        if (const rt::ObjectPtr module = chainModules->getSandboxedModule(key))
            addSandboxedModule(key, module);
    }
    m_ready = true;
    // The cast is unchecked: the chain must send its ready event as a ModuleEvent.
    const auto chainEvent = std::static_pointer_cast<rt::ModuleEvent>(event);
    // The event is rebuilt with the same values but with this list as its module, because
    // ModuleManager::onModulesReady takes the list to cache from there.
    dispatchEvent(rt::make<rt::ModuleEvent>(chainEvent->type(), chainEvent->bubbles(), chainEvent->cancelable(),
                                            chainEvent->bytesLoaded(), chainEvent->bytesTotal(),
                                            chainEvent->errorText(), self<Modules>()));
}

void Modules::moduleErrorHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: moduleErrorHandler {0}"), event->toString());
    // The flag records that some module failed. It does not end the load, and a later ready event
    // leaves it set.
    m_error = true;
    dispatchEvent(event);
}

void Modules::moduleProgressHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: moduleProgressHandler {0}"), event->toString());
    dispatchEvent(event);
}

// Passes debug events of the reader and the chain on, so a listener on the list hears both.
void Modules::debugEventHandler(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void Modules::moduleLoadFailedHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: moduleLoadFailedHandler {0}"), event->toString());
    dispatchModuleEvent(rt::ModuleEvent::ERROR, 100, 100,
                        QStringLiteral("----- Module failed certificate verification: ") + m_url);
}

void Modules::moduleLoadPassedHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: moduleLoadPassedHandler {0}"), event->toString());
    // Sent as progress of 0 out of 100, since passing the check is not yet being ready.
    dispatchModuleEvent(rt::ModuleEvent::PROGRESS, 0, 100,
                        QStringLiteral("------ Module verified successfully: ") + m_url);
}

void Modules::moduleLoadedHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: moduleLoadedHandler {0}"), event->toString());
    dispatchModuleEvent(rt::ModuleEvent::READY, 100, 100);
}

void Modules::moduleLoadingErrorHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Modules: moduleLoadingErrorHandler {0}"), event->toString());
    // The text is the prefix, the reason and the address in that order; without an ErrorEvent the
    // reason is empty and the address follows the prefix.
    dispatchModuleEvent(rt::ModuleEvent::ERROR, 100, 100,
                        QStringLiteral("Module loading error: ") + eventText(event) + m_url);
}

void Modules::dispatchModuleEvent(const QString& kind, std::uint32_t loaded, std::uint32_t total, const QString& text)
{
    // Names this list as the module of the event, which bubbles and cannot be cancelled. The
    // counts come from the callers as fixed figures such as 100 of 100, not as measured bytes.
    dispatchEvent(rt::make<rt::ModuleEvent>(kind, true, false, loaded, total, text, self<Modules>()));
}

} // namespace os::kernel::module
