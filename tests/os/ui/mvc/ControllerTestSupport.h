/*
 * Lets a test follow, as one ordered list of strings, what a controller does during its
 * component's life cycle. The component makes its controller on demand and hands it the journal;
 * the controller appends a line as its hooks and update methods run, and the fixture can add lines
 * for events to the same list, so order can be checked across both. The journal is passed as a
 * plain pointer and owned by neither component nor controller, so the list must outlive them. A
 * test moves time on itself, one frame interval per call of frame().
 */
#pragma once

#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/controller/IControllerAware.h"
#include "rt/core/Singletons.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"

namespace uitest {

using os::ui::mvc::controller::Controller;
using os::ui::mvc::controller::IController;
using os::ui::mvc::controller::IControllerPtr;

// A controller that writes its hooks into a journal ("hook:complete", ...).
class RecordingController : public Controller {
public:
    // With the default null the controller still works, and note() drops its lines.
    explicit RecordingController(QStringList* journal = nullptr) : m_journal(journal) {}

    void note(const QString& line) const
    {
        if (m_journal)
            m_journal->append(line);
    }
    QStringList* journal() const { return m_journal; }
    // Arguments of buildView / buildModel, as "true"/"false".
    QStringList buildViewArguments;
    QStringList buildModelArguments;
    // Run inside updateView (an invalidation made there is lost).
    std::function<void()> duringUpdateView;

    void preinitialize(const rt::EventPtr&) override { note(QStringLiteral("hook:preinitialize")); }
    void initialize(const rt::EventPtr&) override { note(QStringLiteral("hook:initialize")); }
    void creationComplete(const rt::EventPtr&) override
    {
        // The flag is read while the hook runs, so the line records whether the controller already
        // counts as completed at that moment.
        note(QStringLiteral("hook:creationComplete completed=") +
             (creationCompleted() ? QStringLiteral("true") : QStringLiteral("false")));
    }
    void applicationComplete(const rt::EventPtr&) override { note(QStringLiteral("hook:applicationComplete")); }
    void applicationContextComplete(const rt::EventPtr&) override
    {
        note(QStringLiteral("hook:applicationContextComplete"));
    }
    void applicationModelComplete(const rt::EventPtr&) override
    {
        note(QStringLiteral("hook:applicationModelComplete"));
    }
    void complete(const rt::EventPtr&) override { note(QStringLiteral("hook:complete")); }
    void dataChange(const rt::EventPtr&) override { note(QStringLiteral("hook:dataChange")); }
    void nameChange(const rt::EventPtr&) override { note(QStringLiteral("hook:nameChange")); }
    void modeChange(const rt::EventPtr&) override { note(QStringLiteral("hook:modeChange")); }
    void editorChange(const rt::EventPtr&) override { note(QStringLiteral("hook:editorChange")); }
    void addTemplateVariable(const rt::Value& variable) override
    {
        // The variable must hold an object, as its pointer is followed to read "id". An id of "x"
        // gives the line "add:x".
        note(QStringLiteral("add:") + variable.objectPtr()->readProperty(QStringLiteral("id")).toString());
    }
    void removeTemplateVariable(const rt::Value& variable) override
    {
        note(QStringLiteral("remove:") + variable.objectPtr()->readProperty(QStringLiteral("id")).toString());
    }
    void updateProperties(const rt::Value& argument = rt::Value()) override
    {
        note(QStringLiteral("updateProperties"));
        // The base runs after the note, so lines written by what it calls come after
        // "updateProperties".
        Controller::updateProperties(argument);
    }
    // Takes the place of the base's work, which is not called, and leaves no journal line; tests
    // read the argument list instead.
    void buildView(const rt::Value& argument = rt::Value()) override { buildViewArguments << argument.toString(); }
    void buildModel(const rt::Value& argument = rt::Value()) override { buildModelArguments << argument.toString(); }
    void updateView(const rt::Value& = rt::Value()) override
    {
        note(QStringLiteral("updateView"));
        // Called after the note, so what the callback journals follows "updateView". An empty
        // function is skipped.
        if (duringUpdateView)
            duringUpdateView();
    }
    void updateModel(const rt::Value& = rt::Value()) override { note(QStringLiteral("updateModel")); }
    void validateView() override
    {
        // Written before the base validates, so an "updateView" or "updateModel" line that results
        // from it stands below this one.
        note(QStringLiteral("validateView"));
        Controller::validateView();
    }

private:
    QStringList* m_journal;
};

// A component that owns its controller, made on first read with the
// component as view, and runs the controller's commit at the end of each of
// its own commit passes. It forwards `mode` and `label` to the controller;
// its `data` is its own (announced as "dataChange"), as a renderer's is.
class TestComponent : public tk::UIComponent, public os::ui::mvc::controller::IControllerAware {
    RT_OBJECT
public:
    // Makes the controller; by default a RecordingController on `journal`.
    std::function<IControllerPtr()> makeController;
    // Read once, when the default controller is made; a later change does not reach a controller
    // that already exists.
    QStringList* journal = nullptr;

    IControllerPtr controller() const override
    {
        if (!m_controller) {
            // The getter is const but creates on demand, so constness is cast away to store the
            // result. Going through setController also announces the first controller, as a change
            // from null.
            auto* self = const_cast<TestComponent*>(this);
            IControllerPtr made = makeController ? makeController() : rt::make<RecordingController>(journal);
            // The view is set before the controller is stored and announced, so a listener for the
            // change finds a controller that already has its view. This also means makeController
            // must not return null.
            made->setView(self->toValue());
            self->setController(made);
        }
        return m_controller;
    }
    // Setting null empties the field, and the next controller() call makes a new controller.
    void setController(const IControllerPtr& controller) override
    {
        if (controller == m_controller)
            return;
        // The field changes before the event goes out, so a listener that calls controller() gets
        // the new one. The old one is held here for the event and stays alive until the dispatch
        // is over.
        const IControllerPtr old = std::exchange(m_controller, controller);
        if (willTrigger(CONTROLLER_CHANGE))
            dispatchEvent(rt::makeEvent<os::kernel::event::ChangeEvent>(CONTROLLER_CHANGE, false, false, QString(),
                                                                        rt::Value::null(), rt::toValue(old),
                                                                        rt::toValue(controller), toValue()));
    }
    // Null when makeController supplied another kind of controller. Like controller(), it makes
    // the controller if there is none yet.
    RecordingController* recording() const { return dynamic_cast<RecordingController*>(controller().get()); }

    rt::Value data() const { return m_data; }
    void setData(const rt::Value& data);
    // The mode and label are stored in the controller, so even reading one of them can create it.
    QString mode() const { return controller()->mode(); }
    void setMode(const QString& mode) { controller()->setMode(mode); }
    QString label() const { return controller()->label(); }
    void setLabel(const QString& label) { controller()->setLabel(label); }

    int commitPasses = 0;

protected:
    void commitProperties() override
    {
        tk::UIComponent::commitProperties();
        // Counted between the two commits, so code run by the controller's commit already sees the
        // current pass included. The controller's commit comes last and works on what the
        // component has committed.
        ++commitPasses;
        controller()->commitProperties();
    }

private:
    IControllerPtr m_controller;
    rt::Value m_data = rt::Value::null();
};

using TestComponentPtr = std::shared_ptr<TestComponent>;

// A component whose controller exists before its life cycle starts.
inline TestComponentPtr component(QStringList* journal)
{
    auto c = rt::make<TestComponent>();
    // Must come before controller(), whose call below is made for its effect alone: it creates the
    // controller with this pointer.
    c->journal = journal;
    c->controller();
    return c;
}

// Every case starts without an application controller; frames run on the
// test clock.
struct ControllerTest : UiTest {
    // Declared before the stage, so it is in place when the stage is constructed and is destroyed
    // after it.
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    QStringList journal;

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }

    // Listens for the events of the given types on a source, journaling
    // them as "event:type".
    template <class Source>
    void journalEvents(Source& source, std::initializer_list<QString> types)
    {
        for (const QString& type : types)
            source.addEventListener(type, rt::Listener::function([this](const rt::EventPtr& event) {
                                        journal << QStringLiteral("event:") + event->type();
                                    }));
    }
};

} // namespace uitest
