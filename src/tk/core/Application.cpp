/*
 * Connects the root component to its surroundings: launch parameters and address come from
 * rt::ApplicationInfo, screen measures from the stage while there is one. The constructor claims
 * the top-level slot if no live application holds it, and listens for its own creation to
 * complete. The slot is a weak reference, so it keeps no application alive.
 */
#include "tk/core/Application.h"

#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"

namespace tk {

RT_DEFINE_CLASS(Application, "tk.core::Application", b)
{
    b.base<SkinnableContainer>()
        .property("parameters", &Application::parameters)
        .property("url", &Application::url)
        .property("screenWidth", &Application::screenWidth)
        .property("screenHeight", &Application::screenHeight);
}

namespace {
// The first application made, until it dies.
rt::WeakRef<const Application>& topLevel()
{
    static rt::WeakRef<const Application> ref;
    return ref;
}

const Application* liveTopLevel()
{
    return topLevel().get();
}
} // namespace

Application::Application()
{
    // Once the holder has died, the next application constructed takes the slot; one that already
    // exists does not move up.
    if (!liveTopLevel())
        topLevel() = rt::WeakRef<const Application>(this);
    addEventListener(ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &Application::onCreationComplete));
}

Application::~Application() = default;

void Application::onCreationComplete(const rt::EventPtr& event)
{
    // An event that reaches this listener with another object as its target must not announce the
    // application as complete.
    if (event->targetObject() == this)
        dispatchEvent(rt::makeEvent<ComponentEvent>(ComponentEvent::APPLICATION_COMPLETE));
}

rt::PlainObjectPtr Application::parameters() const
{
    // Each call fills a new record, so writing to the result leaves the launch parameters
    // unchanged.
    auto record = rt::PlainObject::create();
    const rt::ApplicationInfo::Parameters& all = rt::ApplicationInfo::parameters();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        record->set(it.key(), rt::Value(it.value()));
    return record;
}

QString Application::url() const
{
    return rt::ApplicationInfo::url();
}

double Application::screenWidth() const
{
    return stage() ? stage()->stageWidth() : width();
}

double Application::screenHeight() const
{
    return stage() ? stage()->stageHeight() : height();
}

QRectF Application::softKeyboardRect() const
{
    // The cache is refreshed by calls made on a stage, so off stage the answer dates from the last
    // such call.
    if (const StageRoot* root = stage())
        m_softKeyboardRect = root->softKeyboardRect();
    return m_softKeyboardRect;
}

std::shared_ptr<Application> Application::topLevelApplication()
{
    const Application* application = liveTopLevel();
    if (!application)
        return nullptr;
    // Null as well while no shared_ptr owns the application yet, as during its constructor.
    return std::const_pointer_cast<Application>(
        std::static_pointer_cast<const Application>(application->weak_from_this().lock()));
}

bool Application::isTopLevel() const
{
    return liveTopLevel() == this;
}

} // namespace tk
