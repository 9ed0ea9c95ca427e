#pragma once

#include "os/ui/mvc/ModuleController.h"
#include "rt/core/Error.h"

namespace os::ui::mvc {

// The one application controller: it raises the application's start-up
// phases, which every controller joins once its view has completed creation.
//
// Phases. completeApplication(), completeApplicationContext() and
// completeApplicationModel() each set their flag (announced as
// "propertyChange") and raise their event: "applicationComplete",
// "applicationContextComplete", "applicationModelComplete". Right after the
// event of whichever phase completes last, and after every later phase event
// (the model phase comes again after each sign-in), "complete" follows. A
// listener added for a phase that has already passed is called at once with
// a fresh event of that type ("complete" once all three have passed).
//
// Lifetime. Whoever makes it owns it (the application component owns its
// controller); once getInstance() has answered it, the process keeps it
// too, as it keeps its other singletons. It holds no controller: the
// controllers' phase listeners are member listeners, held weakly. It joins
// no phase of its own. A second construction while one exists raises
// "ApplicationController could be instantiated only once!".
class ApplicationController : public ModuleController {
    RT_OBJECT
public:
    static inline const QString INSTANTIATED_ONCE =
        QStringLiteral("ApplicationController could be instantiated only once!");

    explicit ApplicationController(const rt::Value& view = rt::Value::null(),
                                   const rt::Value& model = rt::Value::null());
    ~ApplicationController() override;

    // The one application controller, or null before it is made.
    static std::shared_ptr<ApplicationController> getInstance();
    // For tests only: forgets the instance so that the next construction
    // makes a new one. Also run by rt::Singletons::resetAll(), which the
    // test fixtures call. The program never calls it.
    static void resetInstance();

    bool applicationCompleted() const { return m_applicationCompleted; }
    bool applicationContextCompleted() const { return m_applicationContextCompleted; }
    bool applicationModelCompleted() const { return m_applicationModelCompleted; }

    // One call per phase: flag, phase event, then "complete" once all three are done.
    void completeApplication();
    void completeApplicationContext();
    void completeApplicationModel();

    // Registers the listener, then replays a phase that has already passed.
    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;

protected:
    // The hook and the re-dispatch only: the application controller does
    // not join its own phases.
    void creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void completePhase(bool& flag, const QString& property, const QString& type);
    bool passed(const QString& type) const;

    bool m_applicationCompleted = false;
    bool m_applicationContextCompleted = false;
    bool m_applicationModelCompleted = false;
};

using ApplicationControllerPtr = std::shared_ptr<ApplicationController>;

} // namespace os::ui::mvc
