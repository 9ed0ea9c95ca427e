#pragma once

#include "os/kernel/module/ModuleDescriptionIterator.h"
#include "os/kernel/module/ModuleDictionary.h"
#include "os/kernel/module/ModuleLoader.h"
#include "rt/events/EventDispatcher.h"

namespace os::kernel::module {

// Loads the modules of a cursor strictly one after another, each with a
// fresh loader, into its dictionary. Every step is reported: "progress" and
// "error" ModuleEvents (bubbling, naming no module), DebugEvents, and one
// plain "ready" after the last description, whatever became of each module.
// A module that fails is skipped; an error raised by a loader's loadModule
// is skipped too unless `isErrorSilently` is off, when it stops the chain
// and travels on to the caller.
class ModuleChainLoader : public rt::EventDispatcher {
    RT_OBJECT
public:
    explicit ModuleChainLoader(ModuleDescriptionIteratorPtr iterator = nullptr, bool isErrorSilently = true);

    void startLoadingModules();
    const ModuleDictionaryPtr& getModuleDictionary() const { return moduleFileDictionary; }

protected:
    virtual ModuleLoaderPtr createModuleLoader();
    virtual void installCurrentModule();
    virtual void loadCurrentModule();

    // Sends a bubbling ModuleEvent of the kind with progress `loaded` of 100.
    void dispatchModuleEvent(const QString& kind, std::uint32_t loaded, const QString& text);
    void dispatchDebugEvent(const QString& text);

    ModuleDescriptionIteratorPtr moduleDescriptionIterator;
    ModuleDescriptionPtr curModuleDescr;
    ModuleDictionaryPtr moduleFileDictionary;
    QString moduleIdentifier;
    QString moduleDisplayName;
    bool isErrorSilently;

private:
    void loadNext();
    // Events of a loader the chain has already left behind are ignored.
    bool isCurrent(const rt::EventPtr& event) const;
    void onModulePassed(const rt::EventPtr& event);
    void onModuleFailed(const rt::EventPtr& event);
    void onModuleLoaded(const rt::EventPtr& event);
    void onModuleLoadingError(const rt::EventPtr& event);
    void onDebug(const rt::EventPtr& event);

    ModuleLoaderPtr m_loader;
};

using ModuleChainLoaderPtr = std::shared_ptr<ModuleChainLoader>;

} // namespace os::kernel::module
