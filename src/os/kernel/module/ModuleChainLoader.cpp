/*
 * Works through a description cursor by events instead of a loop. loadNext takes a description and
 * passes it through installCurrentModule to loadCurrentModule, which starts a new loader; that
 * loader's loaded, failed or error event stores or reports the result and calls loadNext again.
 * The current description, its id and name, and m_loader are shared by these steps and overwritten
 * for the next module, so a handler must finish with them before it calls loadNext.
 */
#include "os/kernel/module/ModuleChainLoader.h"

#include "os/kernel/module/events/DebugEvent.h"
#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/modules/ModuleEvent.h"

namespace os::kernel::module {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ModuleChainLoader"));
    return l;
}
} // namespace

RT_DEFINE_CLASS(ModuleChainLoader, "os.kernel.module::ModuleChainLoader", b)
{
    b.base<rt::EventDispatcher>()
        .method("startLoadingModules", &ModuleChainLoader::startLoadingModules)
        .method("getModuleDictionary", &ModuleChainLoader::getModuleDictionary);
}

// A null iterator becomes an empty cursor, so startLoadingModules then sends "ready" at once and
// the dictionary stays empty.
ModuleChainLoader::ModuleChainLoader(ModuleDescriptionIteratorPtr iterator, bool isErrorSilently)
    : moduleDescriptionIterator(iterator ? std::move(iterator) : rt::make<ModuleDescriptionIterator>()),
      moduleFileDictionary(rt::make<ModuleDictionary>()),
      isErrorSilently(isErrorSilently)
{
}

void ModuleChainLoader::startLoadingModules()
{
    loadNext();
}

// The cursor must hold no null descriptions, since the record is dereferenced as soon as it is
// taken.
void ModuleChainLoader::loadNext()
{
    if (!moduleDescriptionIterator->hasNext()) {
        // Dropped before "ready" goes out, so that isCurrent rejects late events of the last
        // loader.
        m_loader.reset();
        dispatchEvent(rt::make<rt::ModuleEvent>(rt::ModuleEvent::READY));
        return;
    }
    curModuleDescr = moduleDescriptionIterator->getNext();
    moduleIdentifier = curModuleDescr->moduleIdentifier();
    moduleDisplayName = curModuleDescr->moduleDisplayName();
    installCurrentModule();
}

// An override must return a new loader on each call: isCurrent tells loaders apart by address, and
// loadCurrentModule adds its listeners anew each time.
ModuleLoaderPtr ModuleChainLoader::createModuleLoader()
{
    return rt::make<ModuleLoader>();
}

// A hook for steps before loading. An override has to reach loadCurrentModule, because the chain
// moves on from there through the loader's events or a caught error.
void ModuleChainLoader::installCurrentModule()
{
    loadCurrentModule();
}

void ModuleChainLoader::loadCurrentModule()
{
    logger().debug(QStringLiteral("ModuleChainLoader: loadCurrentModule: {0}"), curModuleDescr->moduleResourcePath());
    // Replacing m_loader is what makes the previous loader's events stale. The listeners are added
    // before loadModule so that events sent during that call are received too.
    m_loader = createModuleLoader();
    m_loader->addEventListener(ModuleLoader::MODULE_FAILED, rt::Listener(this, &ModuleChainLoader::onModuleFailed));
    m_loader->addEventListener(ModuleLoader::MODULE_PASSED, rt::Listener(this, &ModuleChainLoader::onModulePassed));
    m_loader->addEventListener(ModuleLoader::MODULE_LOADED, rt::Listener(this, &ModuleChainLoader::onModuleLoaded));
    m_loader->addEventListener(ModuleLoader::MODULE_LOADING_ERROR,
                               rt::Listener(this, &ModuleChainLoader::onModuleLoadingError));
    m_loader->addEventListener(events::DebugEvent::DEBUG_MESSAGE, rt::Listener(this, &ModuleChainLoader::onDebug));
    dispatchDebugEvent(QStringLiteral("------ Now validating module: ") + moduleDisplayName);
    try {
        m_loader->loadModule(curModuleDescr);
    } catch (const rt::Error& error) {
        dispatchModuleEvent(rt::ModuleEvent::ERROR, 0, QStringLiteral("ERROR: ") + error.message());
        // When the error travels on, the cursor stays on the failed description and earlier
        // modules stay in the dictionary; another startLoadingModules would go on with the
        // description after it.
        if (!isErrorSilently)
            throw;
        loadNext();
    }
}

// Also stops a loader from advancing the chain twice: its first outcome leads to loadNext, which
// replaces or clears m_loader, so a second one no longer matches.
bool ModuleChainLoader::isCurrent(const rt::EventPtr& event) const
{
    return m_loader && event->targetObject() == m_loader.get();
}

// Reports only; the chain waits for the loaded or error event before it moves on.
void ModuleChainLoader::onModulePassed(const rt::EventPtr& event)
{
    if (isCurrent(event))
        dispatchModuleEvent(rt::ModuleEvent::PROGRESS, 0,
                            QStringLiteral("------ Module verified successfully: ") + moduleDisplayName);
}

void ModuleChainLoader::onModuleFailed(const rt::EventPtr& event)
{
    if (!isCurrent(event))
        return;
    dispatchModuleEvent(rt::ModuleEvent::ERROR, 100,
                        QStringLiteral("----- Module failed certificate verification: ") + moduleDisplayName);
    loadNext();
}

void ModuleChainLoader::onModuleLoaded(const rt::EventPtr& event)
{
    if (!isCurrent(event))
        return;
    dispatchModuleEvent(rt::ModuleEvent::PROGRESS, 100,
                        QStringLiteral("------ Module loaded successfully: ") + moduleDisplayName);
    // The module and its identifier are used before loadNext, which overwrites both m_loader and
    // moduleIdentifier.
    const rt::ObjectPtr module = m_loader->getLoadedModule();
    if (const auto typed = std::dynamic_pointer_cast<IModule>(module)) {
        dispatchDebugEvent(QStringLiteral("Successfully cast module file to IModule"));
        moduleFileDictionary->addModule(moduleIdentifier, typed);
    } else {
        dispatchDebugEvent(QStringLiteral("module file is not IModule"));
        moduleFileDictionary->addSandboxedModule(moduleIdentifier, module);
    }
    loadNext();
}

void ModuleChainLoader::onModuleLoadingError(const rt::EventPtr& event)
{
    if (!isCurrent(event))
        return;
    // The cast gives null for an event that is no ErrorEvent; the report then carries only the
    // prefix and the module's name.
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    dispatchModuleEvent(rt::ModuleEvent::ERROR, 100,
                        QStringLiteral("Module loading error: ") + (error ? error->text() : QString()) +
                            moduleDisplayName);
    loadNext();
}

// Has no isCurrent check, so messages still pass from a loader already left behind, such as the
// one ModuleLoader sends after its file loader's load call returns.
void ModuleChainLoader::onDebug(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void ModuleChainLoader::dispatchModuleEvent(const QString& kind, std::uint32_t loaded, const QString& text)
{
    dispatchEvent(rt::make<rt::ModuleEvent>(kind, true, false, loaded, 100, text));
}

void ModuleChainLoader::dispatchDebugEvent(const QString& text)
{
    dispatchEvent(
        rt::make<events::DebugEvent>(events::DebugEvent::DEBUG_MESSAGE, QStringLiteral("ModuleChainLoader"), text));
}

} // namespace os::kernel::module
