// Process documents from outside: any XML read as a process whose adapter
// turns every element into an activity (a `sequence` into a nested
// sequence), written, and read and written again, must neither throw nor
// crash; the second writing reads back to the same markup.

#include "FuzzDocument.h"
#include "os/kernel/core/Adapter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/process/Activity.h"
#include "os/ui/process/IActivityFactory.h"
#include "os/ui/process/IProcessAdapter.h"
#include "os/ui/process/Process.h"
#include "os/ui/process/bpel/Sequence.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <cstddef>
#include <cstdint>

namespace fuzzing {

using os::ui::process::IActivityPtr;
using os::ui::process::IProcess;

// Takes every element: a `sequence` as a sequence of its own, anything else
// as a plain activity of that type.
class AcceptingActivityFactory : public rt::Object, public virtual os::ui::process::IActivityFactory {
    RT_OBJECT
public:
    // Null once the process is gone, or before setProcess() is called.
    std::shared_ptr<IProcess> process() const override { return m_process.lock(); }
    void setProcess(const std::shared_ptr<IProcess>& process) override { m_process = process; }
    // The type is set on both kinds of activity, so an element `foo` becomes a plain activity that
    // still carries "foo" as its type. The process is handed over here too, before any XML is read
    // into the activity.
    IActivityPtr createActivity(const QString& type, const rt::Value& = rt::Value::null()) override
    {
        const IActivityPtr made = type == os::ui::process::bpel::Sequence::SEQUENCE
                                      ? IActivityPtr(rt::make<os::ui::process::bpel::Sequence>())
                                      : IActivityPtr(rt::make<os::ui::process::Activity>());
        made->setType(type);
        made->setProcess(process());
        return made;
    }
    // Type and process come first, from createActivity(), and the element is read last, so an
    // activity that makes children while reading already knows its process. One that does not read
    // XML is returned with its type and process alone.
    IActivityPtr createActivityXML(const rt::XmlPtr& element) override
    {
        const IActivityPtr made = createActivity(element->localName());
        if (const auto aware = std::dynamic_pointer_cast<os::kernel::data::IXmlAware>(made))
            aware->setXML(element);
        return made;
    }
    // Without XML as the first argument the result is a plain activity with an empty type, so a
    // caller gets an activity either way.
    rt::Value create(const rt::ValueList& args = {}) override
    {
        const rt::XmlPtr element = args.empty() ? nullptr : args.front().template as<rt::Xml>();
        return rt::toValue(element ? createActivityXML(element) : createActivity(QString()));
    }
    rt::Value newInstance() override { return create(); }

private:
    // Weak because the process is given the adapter that owns this factory: a strong pointer back
    // could close a ring that keeps all three alive, and the fuzzer would pile them up run after
    // run.
    std::weak_ptr<IProcess> m_process;
};

// The two variable calls do nothing, so a run exercises only the reading and writing of
// activities, with no outside state.
class AcceptingAdapter : public os::kernel::core::Adapter, public virtual os::ui::process::IProcessAdapter {
    RT_OBJECT
public:
    os::ui::process::IActivityFactoryPtr activityFactory() const override { return m_factory; }
    void setActivityFactory(const os::ui::process::IActivityFactoryPtr& factory) override { m_factory = factory; }
    void getVariables() override {}
    void setVariables() override {}

private:
    // Made together with the adapter, so readProcess() can use activityFactory() at once without a
    // null check.
    os::ui::process::IActivityFactoryPtr m_factory = rt::make<AcceptingActivityFactory>();
};

RT_DEFINE_CLASS(AcceptingActivityFactory, "fuzzing::AcceptingActivityFactory", b)
{
    b.implements<os::ui::process::IActivityFactory>();
}

RT_DEFINE_CLASS(AcceptingAdapter, "fuzzing::AcceptingAdapter", b)
{
    b.base<os::kernel::core::Adapter>().implements<os::ui::process::IProcessAdapter>();
}

// A process with the accepting adapter, read from the element.
std::shared_ptr<os::ui::process::Process> readProcess(const rt::XmlPtr& element)
{
    const auto process = rt::make<os::ui::process::Process>();
    const auto adapter = rt::make<AcceptingAdapter>();
    // The order matters: the factory must know the process, and the process must have its adapter,
    // before setXML() runs, since the activities are made through them while the element is read.
    adapter->activityFactory()->setProcess(process);
    process->setProcessAdapter(adapter);
    process->setXML(element);
    return process;
}

} // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The static initialiser runs once, on the first input; later inputs reuse the registered
    // classes.
    static const bool ready = [] {
        os::ui::registerUiClasses();
        rt::registerClasses<fuzzing::AcceptingActivityFactory, fuzzing::AcceptingAdapter>();
        rt::Log::setLevel(rt::LogLevel::Off);
        return true;
    }();
    (void)ready;
    const rt::XmlPtr document = fuzzing::documentElementOf(data, size);
    if (!document)
        return 0;
    // Each round reads into a new process, so the text is all that passes from one to the next.
    // The first gets a copy, which leaves the parsed document untouched.
    const QString first = fuzzing::readProcess(document->copy())->getXML()->toXMLString();
    const QString second = fuzzing::readProcess(rt::Xml::parse(first))->getXML()->toXMLString();
    const QString third = fuzzing::readProcess(rt::Xml::parse(second))->getXML()->toXMLString();
    // Only the second and third writings are compared. The first may differ from them, since it
    // comes from arbitrary input that reading and writing may bring into a regular form.
    if (third != second)
        __builtin_trap();
    return 0;
}
