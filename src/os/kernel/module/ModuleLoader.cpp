/*
 * Loads one module file and turns its outcome into a single kind of success or error event for the
 * owner. loadModule starts a file loader; when the file completes, completeHandler waits for the
 * module factory to become ready, and readyHandler creates the module, stores it and sends
 * MODULE_LOADED. Security and IO errors, missing content and a failed creation end in
 * MODULE_LOADING_ERROR instead. ModuleChainLoader listens for these events to move on to its next
 * module.
 */
#include "os/kernel/module/ModuleLoader.h"

#include "os/kernel/module/ModuleAddress.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"

namespace os::kernel::module {

namespace {
// The static is built on the first call, not during static initialisation, and is then reused.
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ModuleLoader"));
    return l;
}

const QString kImpossible = QStringLiteral("Impossible to load modules in the remote sandbox.");
} // namespace

RT_DEFINE_CLASS(ModuleLoader, "os.kernel.module::ModuleLoader", b)
{
    b.base<rt::EventDispatcher>().method("getLoadedModule", &ModuleLoader::getLoadedModule);
}

void ModuleLoader::loadModule(const ModuleDescriptionPtr& description)
{
    // Stored first because loadFileWithoutVerification takes the path and identifier from this
    // field.
    moduleDescription = description;
    if (description && !description->isLoadToApplication())
        loadFileWithoutVerification();
}

void ModuleLoader::debugEventHandler(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void ModuleLoader::throwError(const QString& message)
{
    throw rt::Error(message);
}

void ModuleLoader::loadFileWithoutVerification()
{
    // A reference into the held description, so moduleDescription must not be replaced before this
    // method returns.
    const QString& path = moduleDescription->moduleResourcePath();
    logger().debug(QStringLiteral("ModuleLoader: loadFile without verification: {0}"), path);
    makeFileLoader();
    // An error raised here skips the registration and the debug message below and reaches the
    // caller of loadModule; ModuleChainLoader catches it there.
    fileLoader->load(path, moduleDescription->moduleIdentifier());
    keepInLoaders();
    dispatchDebugEvent(QStringLiteral("ModuleLoader: loadFile without verification: ") + path);
}

// Each call makes a new file loader, with the listeners in place before load so that no early
// event is missed.
void ModuleLoader::makeFileLoader()
{
    fileLoader = rt::make<rt::ModuleFileLoader>();
    fileLoader->addEventListener(rt::Event::COMPLETE, rt::Listener(this, &ModuleLoader::completeHandler));
    fileLoader->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                                 rt::Listener(this, &ModuleLoader::securityErrorHandler));
    fileLoader->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener(this, &ModuleLoader::ioErrorHandler));
    fileLoader->addEventListener(rt::ProgressEvent::PROGRESS, rt::Listener(this, &ModuleLoader::progressHandler));
    fileLoader->addEventListener(rt::Event::INIT, rt::Listener(this, &ModuleLoader::initHandler));
    fileLoader->addEventListener(rt::Event::OPEN, rt::Listener(this, &ModuleLoader::openHandler));
    fileLoader->addEventListener(rt::Event::UNLOAD, rt::Listener(this, &ModuleLoader::unLoadHandler));
}

// Without a controller or a list, loading simply goes on, but this object then lives only as long
// as its other owners hold it.
void ModuleLoader::keepInLoaders()
{
    // The controller's list keeps every started loader for the life of the process.
    if (const core::IApplicationServicesPtr controller = ModuleAddress::applicationController())
        if (const rt::IListPtr loaders = controller->loaders())
            loaders->addItem(rt::Value(self<ModuleLoader>()));
}

// A complete file is not yet a usable module: its content is a factory that has to report READY
// before create is called, so success is not announced here.
void ModuleLoader::completeHandler(const rt::EventPtr&)
{
    logger().debug(QStringLiteral("Loading certified module to app sandbox is completed."));
    const rt::ModuleFactoryPtr content = fileLoader ? fileLoader->content() : nullptr;
    if (!content) {
        dispatchLoadingError(QStringLiteral("Error"));
        return;
    }
    content->addEventListener(rt::Event::READY, rt::Listener(this, &ModuleLoader::readyHandler));
}

// An error raised by create and a null result end alike. The error's own text goes only to the
// log, while listeners get the fixed message.
void ModuleLoader::readyHandler(const rt::EventPtr&)
{
    rt::ObjectPtr module;
    try {
        module = fileLoader->content()->create();
    } catch (const rt::Error& error) {
        logger().debug(QStringLiteral("ModuleLoader: {0}"), error.toString());
    }
    if (!module) {
        // Sent before the loading error, because ModuleChainLoader starts its next module inside
        // that error's handler and this message would otherwise follow the next module's.
        dispatchDebugEvent(kImpossible);
        dispatchLoadingError(kImpossible);
        return;
    }
    // Set before the event goes out, since ModuleChainLoader asks for the module while handling
    // it.
    loadedModule = module;
    dispatchEvent(rt::makeEvent(MODULE_LOADED));
}

void ModuleLoader::securityErrorHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Loading certified module to app sandbox got Security Error."));
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    // The event's type stands in for the text when the event is no ErrorEvent, so the report still
    // names a cause.
    dispatchLoadingError(error ? error->text() : event->type());
}

void ModuleLoader::ioErrorHandler(const rt::EventPtr& event)
{
    logger().debug(QStringLiteral("Loading certified module to app sandbox got IO Error."));
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    dispatchLoadingError(error ? error->text() : event->type());
}

// Init, open, progress and unload events are only logged; they neither change the loader's state
// nor reach its listeners.
void ModuleLoader::initHandler(const rt::EventPtr&)
{
    logger().debug(QStringLiteral("Loading certified module to app sandbox got initHandler."));
}

void ModuleLoader::openHandler(const rt::EventPtr&)
{
    logger().debug(QStringLiteral("Loading certified module to app sandbox got openHandler."));
}

void ModuleLoader::progressHandler(const rt::EventPtr& event)
{
    // This cast is unchecked, unlike those in the error handlers, so the handler may be attached
    // only to events that really are ProgressEvents.
    const auto progress = std::static_pointer_cast<rt::ProgressEvent>(event);
    logger().debug(QStringLiteral("progressHandler: bytesLoaded={0} bytesTotal={1}"), progress->bytesLoaded(),
                   progress->bytesTotal());
}

void ModuleLoader::unLoadHandler(const rt::EventPtr&)
{
    logger().debug(QStringLiteral("Loading certified module to app sandbox got unLoadHandler."));
}

// The source name tells these messages from ModuleChainLoader's own after the chain has passed
// them on.
void ModuleLoader::dispatchDebugEvent(const QString& text)
{
    dispatchEvent(
        rt::make<events::DebugEvent>(events::DebugEvent::DEBUG_MESSAGE, QStringLiteral("ModuleLoader"), text));
}

// Sends an ErrorEvent so that ModuleChainLoader can cast it back and read the text.
void ModuleLoader::dispatchLoadingError(const QString& text)
{
    dispatchEvent(rt::make<rt::ErrorEvent>(MODULE_LOADING_ERROR, false, false, text));
}

} // namespace os::kernel::module
