/*
 * Keeps a list of bindings and passes each operation on to all of them, driven by the events of
 * the controller. A change of controller moves three listeners to the new one. Its creation event
 * then builds the default binding, and its stage events bind and unbind the list. The list is made
 * on demand, so the methods here read it through bindings() and not through the field.
 */
#include "os/ui/mvc/adapter/BindingAdapter.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/Binding.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"

namespace os::ui::mvc::adapter {

using controller::Controller;
using kernel::lang::Binding;
using util::Changes;

RT_DEFINE_CLASS(BindingAdapter, "os.ui.mvc.adapter::BindingAdapter", b)
{
    b.base<ControllerAdapter>()
        .implements<IBindingAdapter>()
        .property("bindable", &BindingAdapter::bindable, &BindingAdapter::setBindable)
        .property("bindings", &BindingAdapter::bindings, &BindingAdapter::setBindings)
        .property("binding", &BindingAdapter::binding, &BindingAdapter::setBinding)
        .method("invalidateInput", &BindingAdapter::invalidateInput)
        .method("validateInput", &BindingAdapter::validateInput)
        .method("updateInput", &BindingAdapter::updateInput)
        .method("invalidateOutput", &BindingAdapter::invalidateOutput)
        .method("validateOutput", &BindingAdapter::validateOutput)
        .method("updateOutput", &BindingAdapter::updateOutput)
        .method("bind", &BindingAdapter::bind)
        .method("unbind", &BindingAdapter::unbind);
}

BindingAdapter::BindingAdapter(const controller::IControllerPtr& controller)
{
    // Set here, not by the base: the base's constructor would not reach this
    // class's controllerChange, which moves the listeners.
    if (controller)
        setController(controller);
}

BindingAdapter::~BindingAdapter() = default;

void BindingAdapter::setBindable(bool bindable)
{
    // Only the flag changes here: nothing is bound or unbound at once, because the handlers read
    // the flag when their event arrives.
    Changes::propertyChange(*this, m_bindable, bindable, QStringLiteral("bindable"));
}

rt::ArrayPtr BindingAdapter::bindings() const
{
    // This is why the field is mutable, and why callers need no null test. After setBindings(null)
    // the next read makes a fresh empty list.
    if (!m_bindings)
        m_bindings = rt::Array::create();
    return m_bindings;
}

void BindingAdapter::setBindings(const rt::ArrayPtr& bindings)
{
    // The list is swapped as a whole; this method itself neither unbinds the old bindings nor
    // binds the new ones.
    Changes::propertyChange(*this, m_bindings, bindings, QStringLiteral("bindings"));
}

BindingAdapter::BindingPtr BindingAdapter::binding() const
{
    const auto list = bindings();
    // An empty list gives null, and so does a first entry that is not a Binding.
    return list->isEmpty() ? nullptr : list->at(0).as<Binding>();
}

void BindingAdapter::setBinding(const BindingPtr& binding)
{
    // Writes into the existing array, so no "bindings" change is announced from here. With entries
    // X and Y, setting Z gives Z and Y.
    const auto list = bindings();
    if (list->isEmpty())
        list->push(rt::toValue(binding));
    else
        list->setAt(0, rt::toValue(binding));
}

template <class Op>
void BindingAdapter::forEachBinding(Op op) const
{
    // A copy: an operation may change the list under way.
    const rt::ValueList items = bindings()->items();
    // Since the copy is walked, a binding added by an operation waits for the next pass, and one
    // removed meanwhile still gets this one. Entries that are not bindings are skipped.
    for (const rt::Value& item : items)
        if (const auto binding = item.as<Binding>())
            op(*binding);
}

void BindingAdapter::invalidateInput()
{
    forEachBinding([](Binding& b) { b.invalidateInput(); });
}

void BindingAdapter::validateInput()
{
    forEachBinding([](Binding& b) { b.validateInput(); });
}

void BindingAdapter::updateInput()
{
    forEachBinding([](Binding& b) { b.updateInput(); });
}

void BindingAdapter::invalidateOutput()
{
    forEachBinding([](Binding& b) { b.invalidateOutput(); });
}

void BindingAdapter::validateOutput()
{
    forEachBinding([](Binding& b) { b.validateOutput(); });
}

void BindingAdapter::updateOutput()
{
    forEachBinding([](Binding& b) { b.updateOutput(); });
}

void BindingAdapter::bind()
{
    forEachBinding([](Binding& b) { b.bind(); });
}

void BindingAdapter::unbind()
{
    forEachBinding([](Binding& b) { b.unbind(); });
}

void BindingAdapter::controllerChange(const rt::EventPtr& event)
{
    // The base call drops the one-shot registration that setController makes anew for each change;
    // without it that registration would stay behind.
    ControllerAdapter::controllerChange(event);
    // For the first controller the old value is null, so the three listeners are only added. On a
    // later change they leave the old controller first, so its stage events no longer bind this
    // list.
    moveControllerListeners<BindingAdapter>(event,
                                            {{Controller::CREATION_COMPLETE, &BindingAdapter::creationCompleteHandler},
                                             {Controller::ADDED_TO_STAGE, &BindingAdapter::addedToStageHandler},
                                             {Controller::REMOVED_FROM_STAGE, &BindingAdapter::removedFromStageHandler}});
}

void BindingAdapter::creationCompleteHandler(const rt::EventPtr& event)
{
    // Removal comes before the bindable test, so the event is used up even when the flag is off.
    // Turning the flag on afterwards does not bring the default binding back for this controller.
    if (const auto source = std::dynamic_pointer_cast<rt::IEventDispatcher>(controller()))
        source->removeEventListener(event->type(), rt::Listener(this, &BindingAdapter::creationCompleteHandler));
    const auto controller = this->controller();
    if (!m_bindable || !controller)
        return;
    // The view owns the controller that owns this adapter: the binding
    // reaches the view through a weak reference.
    const rt::WeakValue view = controller->view();
    // The model is read once, at this moment, and handed to the binding directly, unlike the view.
    auto binding = rt::make<Binding>(rt::Value::null(), DATA, false, controller->model(), DATA, false);
    binding->outputGetter = rt::Function::of(
        [view](const rt::ValueList&) { return kernel::util::ObjectUtils::getPropertyChain(view.get(), DATA); });
    // The value to write is the third argument; a call with two or fewer writes an empty Value.
    binding->outputSetter = rt::Function::of([view](const rt::ValueList& args) {
        kernel::util::ObjectUtils::setPropertyChain(view.get(), DATA, args.size() > 2 ? args[2] : rt::Value());
        return rt::Value();
    });
    // Takes the first slot: a binding already there is replaced, while those behind it stay.
    setBinding(binding);
}

void BindingAdapter::addedToStageHandler(const rt::EventPtr& /*event*/)
{
    if (m_bindable)
        bind();
}

void BindingAdapter::removedFromStageHandler(const rt::EventPtr& /*event*/)
{
    if (m_bindable)
        unbind();
}

} // namespace os::ui::mvc::adapter
