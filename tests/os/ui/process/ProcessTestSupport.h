/*
 * Lets tests watch how a process works with its adapter and activity factory. The fixture
 * registers both classes and loads a context that maps the type to the adapter; a process of that
 * type then gets an adapter, which makes its own factory when constructed. The list of calls is
 * shared by all adapters and emptied before each test, while each factory keeps its own list of
 * elements.
 */
#pragma once

// A process type for the tests, "recorded": its adapter records when it is
// asked for its state, and its activity factory makes a plain activity of
// every element whose name is not "skip", recording the elements it saw.

#include "os/kernel/core/Adapter.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/process/Activity.h"
#include "os/ui/process/IProcess.h"
#include "os/ui/process/IProcessAdapter.h"
#include "rt/core/Class.h"
#include "rt/core/Object.h"

namespace processtest {

class RecordingActivityFactory : public rt::Object, public virtual os::ui::process::IActivityFactory {
    RT_OBJECT
public:
    QStringList seen;

    std::shared_ptr<os::ui::process::IProcess> process() const override { return m_process.lock(); }
    void setProcess(const std::shared_ptr<os::ui::process::IProcess>& process) override { m_process = process; }
    os::ui::process::IActivityPtr createActivity(const QString& type, const rt::Value& = rt::Value::null()) override
    {
        const auto made = rt::make<os::ui::process::Activity>();
        made->setType(type);
        made->setProcess(process());
        return made;
    }
    // A refused element returns null after its name was recorded. Otherwise the activity gets its
    // type and process before it reads the element.
    os::ui::process::IActivityPtr createActivityXML(const rt::XmlPtr& element) override
    {
        seen << element->localName();
        if (element->localName() == u"skip")
            return nullptr;
        const auto made = createActivity(element->localName());
        made->setXML(element);
        return made;
    }
    rt::Value create(const rt::ValueList& args = {}) override
    {
        // Without arguments, or with a first one that is not an XML element, an activity with an
        // empty type is made.
        const rt::XmlPtr element = args.empty() ? nullptr : args.front().template as<rt::Xml>();
        return rt::toValue(element ? createActivityXML(element) : createActivity(QString()));
    }
    rt::Value newInstance() override { return create(); }

private:
    // Weak, because the process reaches this factory through its adapter and a strong pointer back
    // could keep all three alive. process() gives null once the process is gone.
    std::weak_ptr<os::ui::process::IProcess> m_process;
};

class RecordingAdapter : public os::kernel::core::Adapter, public virtual os::ui::process::IProcessAdapter {
    RT_OBJECT
public:
    // Static because the process creates its adapter itself, so a test can read the calls without
    // holding the instance.
    static inline QStringList calls;

    RecordingAdapter() { m_factory = rt::make<RecordingActivityFactory>(); }
    os::ui::process::IActivityFactoryPtr activityFactory() const override { return m_factory; }
    void setActivityFactory(const os::ui::process::IActivityFactoryPtr& factory) override { m_factory = factory; }
    void getVariables() override { calls << QStringLiteral("get"); }
    void setVariables() override { calls << QStringLiteral("set"); }

private:
    os::ui::process::IActivityFactoryPtr m_factory;
};

inline const QString RECORDED_TYPE_CONTEXT = QStringLiteral(
    "<object id=\"processAdapterFactory\" class=\"os.kernel.lang.Factory\"><property name=\"types\"><dictionary>"
    "<entry key=\"recorded\" value=\"processtest.RecordingAdapter\"/>"
    "</dictionary></property></object>");

// A UI case whose application context knows the "recorded" process type.
struct ProcessTest : uitest::UiTest {
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        // The context refers to the adapter by class name, so the classes are registered before it
        // is loaded. The list is emptied too, as it would otherwise carry over from the previous
        // test.
        rt::registerClasses<RecordingActivityFactory, RecordingAdapter>();
        RecordingAdapter::calls.clear();
        loadContext(RECORDED_TYPE_CONTEXT);
    }
};

} // namespace processtest
