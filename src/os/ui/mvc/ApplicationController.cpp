#include "os/ui/mvc/ApplicationController.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::mvc {

using util::Changes;

namespace {

// The constructed singleton (whoever made it) and, once getInstance() has
// seen it, the reference that keeps it for the life of the process.
ApplicationController* s_instance = nullptr;
std::shared_ptr<ApplicationController> s_kept;

} // namespace

RT_DEFINE_CLASS(ApplicationController, "os.ui.mvc::ApplicationController", b)
{
    b.base<ModuleController>()
        .property("applicationCompleted", &ApplicationController::applicationCompleted)
        .property("applicationContextCompleted", &ApplicationController::applicationContextCompleted)
        .property("applicationModelCompleted", &ApplicationController::applicationModelCompleted)
        .method("completeApplication", &ApplicationController::completeApplication)
        .method("completeApplicationContext", &ApplicationController::completeApplicationContext)
        .method("completeApplicationModel", &ApplicationController::completeApplicationModel)
        .staticMethod("getInstance",
                      [](const rt::ValueList&) { return rt::toValue(ApplicationController::getInstance()); });
}

ApplicationController::ApplicationController(const rt::Value& view, const rt::Value& model)
    : ModuleController(view, model)
{
    if (s_instance)
        throw rt::Error(INSTANTIATED_ONCE);
    s_instance = this;
    rt::Singletons::onCreated(&ApplicationController::resetInstance);
}

ApplicationController::~ApplicationController()
{
    if (s_instance == this)
        s_instance = nullptr;
}

std::shared_ptr<ApplicationController> ApplicationController::getInstance()
{
    if (!s_instance)
        return nullptr;
    if (!s_kept) {
        // Not yet (or no longer) shared-owned: not to be handed out.
        const auto shared = std::static_pointer_cast<ApplicationController>(s_instance->weak_from_this().lock());
        if (!shared)
            return nullptr;
        s_kept = shared;
    }
    return s_kept;
}

void ApplicationController::resetInstance()
{
    s_instance = nullptr;
    s_kept.reset();
}

void ApplicationController::completeApplication()
{
    completePhase(m_applicationCompleted, QStringLiteral("applicationCompleted"), APPLICATION_COMPLETE);
}

void ApplicationController::completeApplicationContext()
{
    completePhase(m_applicationContextCompleted, QStringLiteral("applicationContextCompleted"),
                  APPLICATION_CONTEXT_COMPLETE);
}

void ApplicationController::completeApplicationModel()
{
    completePhase(m_applicationModelCompleted, QStringLiteral("applicationModelCompleted"), APPLICATION_MODEL_COMPLETE);
}

void ApplicationController::completePhase(bool& flag, const QString& property, const QString& type)
{
    Changes::propertyChange(*this, flag, true, property);
    dispatchEvent(rt::makeEvent<rt::Event>(type));
    if (passed(COMPLETE))
        dispatchEvent(rt::makeEvent<rt::Event>(COMPLETE));
}

bool ApplicationController::passed(const QString& type) const
{
    if (type == APPLICATION_COMPLETE)
        return m_applicationCompleted;
    if (type == APPLICATION_CONTEXT_COMPLETE)
        return m_applicationContextCompleted;
    if (type == APPLICATION_MODEL_COMPLETE)
        return m_applicationModelCompleted;
    if (type == COMPLETE)
        return m_applicationCompleted && m_applicationContextCompleted && m_applicationModelCompleted;
    return false;
}

void ApplicationController::addEventListener(const QString& type, const rt::Listener& listener, bool useCapture,
                                             int priority, bool useWeakReference)
{
    ModuleController::addEventListener(type, listener, useCapture, priority, useWeakReference);
    if (passed(type))
        listener.invoke(rt::makeEvent<rt::Event>(type));
}

void ApplicationController::creationCompleteHandler(const rt::EventPtr& event)
{
    setCreationCompleted(true);
    creationComplete(event);
    dispatchEvent(event);
}

} // namespace os::ui::mvc
