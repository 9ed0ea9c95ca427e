/*
 * Copies values between two property chains, either on request or through watchers. Each copy
 * reads one side through readSide and writes the other through writeSide, so a getter or setter
 * set on a side takes the place of its chain there. bind() picks the directions from the mode and
 * keeps a watcher for each; unbinding stops that watcher and clears its field. bindProperty and
 * bindSetter offer the same watching without a Binding object, and all of these paths end in
 * rt::BindingUtils::bindSetter.
 */
#include "os/kernel/lang/Binding.h"

#include "os/kernel/util/ObjectUtils.h"
#include "rt/binding/BindingUtils.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"

namespace os::kernel::lang {

namespace {

rt::Value readSide(const rt::Value& object, const QString& property, const std::shared_ptr<rt::Function>& getter)
{
    // The function receives the property text whole, dots included, and the chain is not walked
    // for it.
    if (getter)
        return getter->call(rt::Value(), {object, rt::toValue(property)});
    return util::ObjectUtils::getPropertyChain(object, property);
}

void writeSide(const rt::Value& object, const QString& property, const std::shared_ptr<rt::Function>& setter,
               const rt::Value& value)
{
    if (setter)
        setter->call(rt::Value(), {object, rt::toValue(property), value});
    else
        util::ObjectUtils::setPropertyChain(object, property, value);
}

bool bindsInput(const QString& mode)
{
    // The comparison is exact, so "IN" or an empty mode matches neither this test nor bindsOutput,
    // and bind() then does nothing.
    return mode == Binding::IN || mode == Binding::INOUT;
}

bool bindsOutput(const QString& mode)
{
    return mode == Binding::OUT || mode == Binding::INOUT;
}

} // namespace

RT_DEFINE_CLASS(Binding, "os.kernel.lang::Binding", b)
{
    b.base<rt::Object>()
        .field("mode", &Binding::mode)
        .field("outputObject", &Binding::outputObject)
        .field("outputProperty", &Binding::outputProperty)
        .field("outputCommitOnly", &Binding::outputCommitOnly)
        .field("outputGetter", &Binding::outputGetter)
        .field("outputSetter", &Binding::outputSetter)
        .field("outputChangeWatcher", &Binding::outputChangeWatcher)
        .field("inputObject", &Binding::inputObject)
        .field("inputProperty", &Binding::inputProperty)
        .field("inputCommitOnly", &Binding::inputCommitOnly)
        .field("inputGetter", &Binding::inputGetter)
        .field("inputSetter", &Binding::inputSetter)
        .field("inputChangeWatcher", &Binding::inputChangeWatcher)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            const rt::Value none = rt::Value::null();
            // Arguments go by position: object, property and commit flag of the output, the same
            // three for the input, then the mode. Getters and setters have no position here and
            // are set through the fields.
            return rt::make<Binding>(
                rt::argumentOr(args, 0, none), rt::fromValue<QString>(rt::argumentOr(args, 1, none)),
                rt::argumentOr(args, 2, false).toBoolean(), rt::argumentOr(args, 3, none),
                rt::fromValue<QString>(rt::argumentOr(args, 4, none)), rt::argumentOr(args, 5, false).toBoolean(),
                rt::fromValue<QString>(rt::argumentOr(args, 6, none)));
        });
}

// Only stores its arguments: no value is copied and nothing is watched until bind(), an update or
// a validation is called.
Binding::Binding(rt::Value outputObject_, QString outputProperty_, bool outputCommitOnly_, rt::Value inputObject_,
                 QString inputProperty_, bool inputCommitOnly_, QString mode_)
    : mode(std::move(mode_)),
      outputObject(std::move(outputObject_)),
      outputProperty(std::move(outputProperty_)),
      outputCommitOnly(outputCommitOnly_),
      inputObject(std::move(inputObject_)),
      inputProperty(std::move(inputProperty_)),
      inputCommitOnly(inputCommitOnly_)
{
}

Binding::~Binding() = default;

rt::Value Binding::getOutput() const
{
    // The getter is looked up on each read, so one set after bind() is used from the next change
    // on.
    return readSide(outputObject, outputProperty, outputGetter);
}

void Binding::setOutput(const rt::Value& value)
{
    writeSide(outputObject, outputProperty, outputSetter, value);
}

rt::Value Binding::getInput() const
{
    return readSide(inputObject, inputProperty, inputGetter);
}

void Binding::setInput(const rt::Value& value)
{
    writeSide(inputObject, inputProperty, inputSetter, value);
}

void Binding::validateInput()
{
    if (!m_inputInvalid)
        return;
    updateInput();
    // Cleared only after the copy, so if the update throws, the side stays stale and the next
    // validation tries again.
    m_inputInvalid = false;
}

void Binding::validateOutput()
{
    if (!m_outputInvalid)
        return;
    updateOutput();
    m_outputInvalid = false;
}

void Binding::bind()
{
    // The order decides who wins at the start of INOUT, because each watcher also copies once when
    // it is made. With output 5 and input 3, bindInput() sets the input to 5, then bindOutput()
    // writes that 5 back to the output.
    if (bindsInput(mode))
        bindInput();
    if (bindsOutput(mode))
        bindOutput();
}

void Binding::unbind()
{
    // The mode is read again here, so it must still be the one bind() saw; after a change from
    // INOUT to IN, the output watcher would keep running.
    if (bindsInput(mode))
        unbindInput();
    if (bindsOutput(mode))
        unbindOutput();
}

void Binding::bindInput()
{
    // The sides cross: the input's watcher listens on the output object, yet takes the commit flag
    // of the input, the side that receives.
    inputChangeWatcher =
        watchSide(outputObject, outputProperty, &Binding::getOutput, &Binding::setInput, inputCommitOnly);
}

void Binding::bindOutput()
{
    outputChangeWatcher =
        watchSide(inputObject, inputProperty, &Binding::getInput, &Binding::setOutput, outputCommitOnly);
}

void Binding::unbindInput()
{
    // The field is emptied before unwatch() runs, so a second call finds null and does nothing.
    if (const auto watcher = std::exchange(inputChangeWatcher, nullptr))
        watcher->unwatch();
}

void Binding::unbindOutput()
{
    if (const auto watcher = std::exchange(outputChangeWatcher, nullptr))
        watcher->unwatch();
}

rt::ChangeWatcherPtr Binding::watchSide(const rt::Value& host, const QString& property,
                                        rt::Value (Binding::*read)() const, void (Binding::*receive)(const rt::Value&),
                                        bool commitOnly)
{
    // The watcher lives in this binding: it reaches back without holding it.
    const rt::WeakRef<Binding> self(this);
    // The link's name is only what to listen for; the value comes from the member function in
    // `read`, which honours the side's own getter.
    rt::ChangeWatcher::Link link{property, [self, read](const rt::Value&) {
                                     const auto binding = self.lock();
                                     return binding ? (binding.get()->*read)() : rt::Value::null();
                                 }};
    const auto setter = [self, receive](const rt::Value& value) {
        if (const auto binding = self.lock())
            (binding.get()->*receive)(value);
    };
    return bindSetter(setter, host, link, commitOnly, true);
}

rt::ChangeWatcherPtr Binding::bindProperty(const rt::Value& site, const QString& property, const rt::Value& host,
                                           const rt::ChangeWatcher::Chain& chain, bool commitOnly,
                                           bool useWeakReference)
{
    // The property chain is walked anew for each value, so a replaced object in the middle of the
    // site's chain is picked up by the next write.
    const auto setter = [site = rt::WeakValue(site), property](const rt::Value& value) {
        util::ObjectUtils::setPropertyChain(site.get(), property, value);
    };
    return bindSetter(setter, host, chain, commitOnly, useWeakReference);
}

rt::ChangeWatcherPtr Binding::bindSetter(Setter setter, const rt::Value& host, const rt::ChangeWatcher::Chain& chain,
                                         bool commitOnly, bool useWeakReference)
{
    return rt::BindingUtils::bindSetter(std::move(setter), host, chain, commitOnly, useWeakReference);
}

bool Binding::canWatch(const rt::Value& object, const QString& chain)
{
    if (object.isNullish() || chain.isEmpty())
        return true;
    // Walks one name at a time. For "a.b" it checks `a` on the object, moves to the value of `a`,
    // then checks `b` there; if that value is null the answer is true, as nothing there refuses to
    // be watched.
    rt::Value current = object;
    for (const QString& name : chain.split(util::ObjectUtils::CLASS_PROPERTY_SEPARATOR)) {
        const rt::Object* o = current.objectPtr();
        if (!o || !o->hasOwnProperty(name))
            return true;
        // Asked before moving on, because the question concerns the object that owns the name, not
        // the value behind it.
        if (!rt::ChangeWatcher::canWatch(current, name))
            return false;
        current = current.get(name);
    }
    return true;
}

} // namespace os::kernel::lang
