#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/modules/IModuleInfo.h"
#include "rt/modules/ModuleFileLoader.h"

namespace rt {

// The runtime's record of one module file (see ModuleRegistry): load() runs
// a ModuleFileLoader for its address and module id and reports as
// ModuleEvents naming the record: "progress" with the bytes, "setup" when
// the file has arrived, "ready" with factory() set, "error" with the
// failure's text, "unload" after unload(). A load while one is under way
// does nothing; a load of a ready module sends "ready" again at once.
class ModuleInfo : public EventDispatcher, public virtual IModuleInfo {
    RT_OBJECT
public:
    ModuleInfo() = default;
    ModuleInfo(QString url, QString moduleId);

    QString url() const override { return m_url; }
    const QString& moduleId() const { return m_moduleId; }
    bool loaded() const override { return m_loaded; }
    bool error() const override { return m_error; }
    bool ready() const override { return m_ready; }
    bool setup() const override { return m_setup; }
    ModuleFactoryPtr factory() const override { return m_factory; }
    Value data() const override { return m_data; }
    void setData(const Value& data) override { m_data = data; }

    void load(const Value& applicationDomain = Value(), const Value& securityDomain = Value(),
              const Value& bytes = Value(), const Value& moduleFactory = Value()) override;
    void unload() override;
    void publish(const ModuleFactoryPtr& factory) override;
    void release() override;

private:
    void onProgress(const EventPtr& event);
    void onComplete(const EventPtr& event);
    void onError(const EventPtr& event);
    void onReady(const EventPtr& event);
    void send(const QString& type, std::uint32_t loaded, std::uint32_t total, const QString& text = {});

    QString m_url;
    QString m_moduleId;
    ModuleFileLoaderPtr m_loader;
    ModuleFactoryPtr m_factory;
    Value m_data;
    bool m_loaded = false;
    bool m_error = false;
    bool m_ready = false;
    bool m_setup = false;
};

using ModuleInfoPtr = std::shared_ptr<ModuleInfo>;

} // namespace rt
