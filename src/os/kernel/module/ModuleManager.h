#pragma once

#include "os/kernel/action/IAction.h"
#include "os/kernel/module/Modules.h"
#include "rt/events/EventDispatcher.h"
#include "rt/modules/IModuleInfo.h"

#include <QHash>

namespace os::kernel::module {

// Loads program modules on demand and hands back one object made from
// them, behind an action. On the mobile and desktop profiles it reads the
// module descriptor of an id and loads the modules it lists (loadModules);
// otherwise it loads one module file (loadModule). Ready lists and the
// objects of module files are cached for the life of the process.
//
// The action answers with the object as its result, or with a fault (a
// text) when there is nothing to hand back: the descriptor cannot be had,
// the module file fails, or no object can be made of the type.
class ModuleManager : public rt::EventDispatcher {
    RT_OBJECT
public:
    ModuleManager();
    ~ModuleManager() override;

    static std::shared_ptr<ModuleManager> getInstance();

    action::IActionPtr loadObject(const QString& id, const QString& type,
                                  const rt::Value& applicationDomain = rt::Value(),
                                  const rt::Value& securityDomain = rt::Value(), const rt::Value& bytes = rt::Value(),
                                  const rt::Value& moduleFactory = rt::Value());
    action::IActionPtr loadModules(const QString& id, const QString& type, const rt::Value& applicationDomain,
                                   const rt::Value& securityDomain, const rt::Value& bytes,
                                   const rt::Value& moduleFactory);
    action::IActionPtr loadModule(const QString& id, const QString& type, const rt::Value& applicationDomain,
                                  const rt::Value& securityDomain, const rt::Value& bytes,
                                  const rt::Value& moduleFactory);

    // The runtime's record of a module file; `moduleId` names the built-in
    // module it stands for (the address when none is given).
    rt::IModuleInfoPtr getModule(const QString& url, const QString& moduleId = QString());
    // The ready list of a descriptor address, or null.
    ModulesPtr getModules(const QString& url) const { return m_modules.value(url); }
    virtual ModulesPtr createModules(const QString& url);

private:
    struct Request;
    using RequestPtr = std::shared_ptr<Request>;

    using Handler = void (ModuleManager::*)(const RequestPtr&, const rt::EventPtr&);
    // A listener that calls the handler for the request while both live.
    rt::Listener bind(const RequestPtr& request, Handler handler);
    void onModulesReady(const RequestPtr& request, const rt::EventPtr& event);
    void onModulesError(const RequestPtr& request, const rt::EventPtr& event);
    void onModuleReady(const RequestPtr& request, const rt::EventPtr& event);
    void onModuleError(const RequestPtr& request, const rt::EventPtr& event);
    void onModuleUnload(const rt::EventPtr& event);
    void listenForDebug(const RequestPtr& request, rt::IEventDispatcher& source);
    RequestPtr track(const action::IActionPtr& action, const QString& type, const QString& address);
    void finish(const RequestPtr& request);

    // Answers the action with a new instance of the type, else the object;
    // a fault when there is neither.
    static void handBack(const action::IActionPtr& action, const QString& type, const rt::ObjectPtr& object);
    static action::IActionPtr newAction();

    rt::IModuleInfoPtr m_lastModule;
    QHash<QString, ModulesPtr> m_modules;
    QHash<QString, rt::ObjectPtr> m_objects;
    // Loads under way: each keeps its action, its list or record and the
    // listeners it attached until it has answered.
    QList<RequestPtr> m_requests;
};

using ModuleManagerPtr = std::shared_ptr<ModuleManager>;

} // namespace os::kernel::module
