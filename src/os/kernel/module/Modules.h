#pragma once

#include "os/kernel/module/ModuleChainLoader.h"
#include "os/kernel/module/ModuleDictionary.h"
#include "os/kernel/module/ModuleLoader.h"
#include "os/kernel/module/ModuleXMLLoader.h"
#include "rt/events/EventDispatcher.h"
#include "rt/modules/IModuleInfo.h"

namespace os::kernel::module {

// The modules of one descriptor address, as one module record: load() reads
// the descriptor once and loads its modules one after another into the
// list's dictionary, reporting their "progress" and "error" ModuleEvents,
// DebugEvents, and one "ready" naming the list at the end.
//
// A descriptor that cannot be had (failed request, a reply that is not XML,
// a refused entry) is reported as an "error" ModuleEvent while `loaded` is
// still false; errors of single modules come after `loaded` is set.
class Modules : public rt::EventDispatcher, public virtual rt::IModuleInfo {
    RT_OBJECT
public:
    explicit Modules(QString url = QString());

    QString url() const override { return m_url; }
    void setUrl(const QString& url) { m_url = url; }
    bool loaded() const override { return m_loaded; }
    bool error() const override { return m_error; }
    bool ready() const override { return m_ready; }
    bool setup() const override { return false; }
    rt::ModuleFactoryPtr factory() const override { return nullptr; }
    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& data) override { m_data = data; }
    const ModuleDictionaryPtr& moduleDictionary() const { return m_moduleDictionary; }
    void setModuleDictionary(const ModuleDictionaryPtr& dictionary) { m_moduleDictionary = dictionary; }

    // The arguments belong to the record contract; the list does not use them.
    void load(const rt::Value& applicationDomain = rt::Value(), const rt::Value& securityDomain = rt::Value(),
              const rt::Value& bytes = rt::Value(), const rt::Value& moduleFactory = rt::Value()) override;
    void unload() override {}
    void publish(const rt::ModuleFactoryPtr&) override {}
    void release() override {}

    void addModule(const QString& key, const IModulePtr& module) { m_moduleDictionary->addModule(key, module); }
    void addSandboxedModule(const QString& key, const rt::ObjectPtr& module)
    {
        m_moduleDictionary->addSandboxedModule(key, module);
    }
    IModulePtr getModule(const QString& key) const { return m_moduleDictionary->getModule(key); }
    rt::ObjectPtr getSandboxedModule(const QString& key) const { return m_moduleDictionary->getSandboxedModule(key); }
    const QStringList& keysVector() const { return m_moduleDictionary->keysVector(); }

protected:
    virtual ModuleLoaderPtr createModuleLoader();
    virtual ModuleXMLLoaderPtr createModuleXMLLoader();
    virtual ModuleChainLoaderPtr createModuleChainLoader(const ModuleDescriptionIteratorPtr& iterator,
                                                         bool isErrorSilently = true);
    // A subclass reads a kept descriptor here; the kernel list has none.
    virtual bool loadFromFile();
    virtual void modulesXMLLoadedHandler(const rt::EventPtr& event);
    virtual void loadModules(const ModuleDescriptionVectorPtr& descriptions);
    virtual void moduleReadyHandler(const rt::EventPtr& event);
    virtual void moduleErrorHandler(const rt::EventPtr& event);
    virtual void moduleProgressHandler(const rt::EventPtr& event);
    virtual void debugEventHandler(const rt::EventPtr& event);
    // For subclasses that load a module themselves; the kernel list does not attach them.
    virtual void moduleLoadFailedHandler(const rt::EventPtr& event);
    virtual void moduleLoadPassedHandler(const rt::EventPtr& event);
    virtual void moduleLoadedHandler(const rt::EventPtr& event);
    virtual void moduleLoadingErrorHandler(const rt::EventPtr& event);

    // A bubbling ModuleEvent of the kind naming this list.
    void dispatchModuleEvent(const QString& kind, std::uint32_t loaded, std::uint32_t total,
                             const QString& text = QString());

private:
    void descriptorFailedHandler(const rt::EventPtr& event);

    QString m_url;
    bool m_loaded = false;
    bool m_error = false;
    bool m_ready = false;
    rt::Value m_data;
    ModuleDictionaryPtr m_moduleDictionary;
    ModuleXMLLoaderPtr m_reader;
    ModuleChainLoaderPtr m_chain;
};

using ModulesPtr = std::shared_ptr<Modules>;

} // namespace os::kernel::module
