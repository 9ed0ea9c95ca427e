#pragma once

#include "os/kernel/module/ModuleDescription.h"
#include "rt/events/EventDispatcher.h"
#include "rt/modules/ModuleFileLoader.h"

namespace os::kernel::module {

// Loads the file of one module and makes the module's main object. It
// reports "moduleLoaded" (the object is ready) or "moduleLoadingError" (an
// rt::ErrorEvent with the reason), and DebugEvents on the way; subclasses
// that check packages also report "modulePassed" and "moduleFailed".
//
// The file is fetched from its resource address, but what becomes live is
// the program's built-in module of the description's id: nothing
// downloaded is ever run.
class ModuleLoader : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString MODULE_FAILED = QStringLiteral("moduleFailed");
    static inline const QString MODULE_PASSED = QStringLiteral("modulePassed");
    static inline const QString MODULE_LOADED = QStringLiteral("moduleLoaded");
    static inline const QString MODULE_LOADING_ERROR = QStringLiteral("moduleLoadingError");
    static inline const QString ERROR_MESSAGE_NOT_FOUND =
        QStringLiteral("The module you're trying to load cannot be found.");

    ModuleLoader() = default;

    // The module object of the last load; null before.
    virtual rt::ObjectPtr getLoadedModule() const { return loadedModule; }
    // Keeps the description and loads a module that is not loaded into the
    // application; the others are a subclass's to load.
    virtual void loadModule(const ModuleDescriptionPtr& description);

protected:
    virtual void debugEventHandler(const rt::EventPtr& event);
    // Raises the message to the caller of the operation that calls it.
    [[noreturn]] virtual void throwError(const QString& message);
    virtual void loadFileWithoutVerification();
    virtual void completeHandler(const rt::EventPtr& event);
    virtual void readyHandler(const rt::EventPtr& event);
    virtual void securityErrorHandler(const rt::EventPtr& event);
    virtual void ioErrorHandler(const rt::EventPtr& event);
    virtual void initHandler(const rt::EventPtr& event);
    virtual void openHandler(const rt::EventPtr& event);
    virtual void progressHandler(const rt::EventPtr& event);
    virtual void unLoadHandler(const rt::EventPtr& event);
    virtual void dispatchDebugEvent(const QString& text);

    // Ends the load with "moduleLoadingError" and the text.
    void dispatchLoadingError(const QString& text);
    // A new file loader with this loader's handlers on its events.
    void makeFileLoader();
    // Keeps this loader in the application controller's `loaders`.
    void keepInLoaders();

    ModuleDescriptionPtr moduleDescription;
    rt::ObjectPtr loadedModule;
    rt::ModuleFileLoaderPtr fileLoader;
};

using ModuleLoaderPtr = std::shared_ptr<ModuleLoader>;

} // namespace os::kernel::module
