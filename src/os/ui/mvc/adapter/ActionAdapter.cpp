/*
 * Finds, replaces and activates a controller's actions without keeping a list of its own: each
 * lookup goes from the controller to its metamodel and scans the array found there. The role
 * setters go through setNamedAction, which compares, stores and then announces, while setAction
 * stores without an event. Activation is separate state: activateActions records one listener for
 * each action that names an event, and passivateActions removes exactly those. Later edits of the
 * array do not touch the recorded listeners, so activateActions must run again to pick them up.
 */
#include "os/ui/mvc/adapter/ActionAdapter.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/util/CollectionUtils.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "rt/core/CachedCast.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"

namespace os::ui::mvc::adapter {

using kernel::action::IAction;

RT_DEFINE_CLASS(ActionAdapter, "os.ui.mvc.adapter::ActionAdapter", b)
{
    b.base<ControllerAdapter>()
        .implements<IActionAdapter>()
        .property("actions", &ActionAdapter::actions, &ActionAdapter::setActions)
        .property("dataAction", &ActionAdapter::dataAction, &ActionAdapter::setDataAction)
        .property("dataProviderAction", &ActionAdapter::dataProviderAction, &ActionAdapter::setDataProviderAction)
        .property("countAction", &ActionAdapter::countAction, &ActionAdapter::setCountAction)
        .property("commitAction", &ActionAdapter::commitAction, &ActionAdapter::setCommitAction)
        .method("getAction", &ActionAdapter::getAction)
        .method("setAction", &ActionAdapter::setAction)
        .method("activateActions", &ActionAdapter::activateActions)
        .method("passivateActions", &ActionAdapter::passivateActions);
}

namespace {
const QString NAME = QStringLiteral("name");

// Lets the callers treat a missing controller and a missing metamodel alike, with a single null
// test.
model::IMetamodelPtr metamodelOf(const controller::IControllerPtr& controller)
{
    return controller ? rt::cachedAs<model::IMetamodel>(controller->metamodel()) : nullptr;
}
} // namespace

ActionAdapter::ActionAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

ActionAdapter::~ActionAdapter() = default;

rt::ArrayPtr ActionAdapter::actions() const
{
    const auto metamodel = metamodelOf(controller());
    return metamodel ? metamodel->actions() : nullptr;
}

void ActionAdapter::setActions(const rt::ArrayPtr& actions)
{
    if (const auto metamodel = metamodelOf(controller()))
        metamodel->setActions(actions);
}

ActionAdapter::IActionPtr ActionAdapter::getAction(const QString& name) const
{
    // Entries that are not actions are skipped, so a mixed array does no harm to the search. The
    // local pointer keeps the array alive during the loop.
    if (const auto list = actions())
        for (const rt::Value& item : *list)
            if (const auto action = rt::cachedAs<IAction>(item); action && action->name() == name)
                return action;
    return nullptr;
}

void ActionAdapter::setAction(const QString& name, const IActionPtr& action)
{
    const auto list = actions();
    if (!list)
        return;
    // Null must be handled before the name is compared below, since that step dereferences the
    // action.
    if (!action) {
        kernel::util::CollectionUtils::removeItemsByProperty(rt::toValue(list), NAME, rt::Value(name));
        return;
    }
    // The rename comes before the action is stored, because getAction finds it by its own name and
    // not by a key.
    if (action->name() != name)
        action->setName(name);
    // Replacing in place keeps the order. With actions named data and count, setting a new data
    // action fills slot 0 and leaves count in slot 1; setting commit finds no match and appends it
    // as slot 2.
    for (rt::Value& item : list->items()) {
        if (const auto held = item.as<IAction>(); held && held->name() == name) {
            item = rt::toValue(action);
            return;
        }
    }
    list->push(rt::toValue(action));
}

void ActionAdapter::activateActions()
{
    // Clearing first keeps a repeated call from registering the same action twice, which would
    // handle one event two times.
    passivateActions();
    const auto list = actions();
    if (!list)
        return;
    for (const rt::Value& item : *list) {
        const auto action = item.as<IAction>();
        if (!action || action->event().isEmpty())
            continue;
        // The adapter lives in its controller, the actions in its metamodel:
        // the registration holds neither.
        const std::weak_ptr<IAction> weak = action;
        // The event type is stored with the listener, so removal uses the type that was registered
        // even if the action names another event by then.
        Activation activation{action->event(), rt::Listener::bound(this, [weak](const rt::EventPtr& event) {
                                  if (const auto action = weak.lock())
                                      action->handle(event);
                              })};
        addEventListener(activation.type, activation.listener);
        m_activations.push_back(std::move(activation));
    }
}

void ActionAdapter::passivateActions()
{
    // The list is emptied before the first removal, so the loop walks a detached copy and a second
    // call finds nothing to remove.
    for (const Activation& activation : std::exchange(m_activations, {}))
        removeEventListener(activation.type, activation.listener);
}

void ActionAdapter::setDataAction(const IActionPtr& action)
{
    setNamedAction(DATA, action, QStringLiteral("dataAction"));
}

void ActionAdapter::setDataProviderAction(const IActionPtr& action)
{
    setNamedAction(DATA_PROVIDER, action, QStringLiteral("dataProviderAction"));
}

void ActionAdapter::setCountAction(const IActionPtr& action)
{
    setNamedAction(COUNT, action, QStringLiteral("countAction"));
}

void ActionAdapter::setCommitAction(const IActionPtr& action)
{
    setNamedAction(COMMIT, action, QStringLiteral("commitAction"));
}

void ActionAdapter::setNamedAction(const QString& name, const IActionPtr& action, const QString& property)
{
    // The previous action has to be read before setAction overwrites it, as the event carries
    // both. Setting the same action again, or null where none is found, ends here without an
    // event.
    const IActionPtr old = getAction(name);
    if (old == action)
        return;
    setAction(name, action);
    // The event is built only when somebody listens for it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(
            rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, rt::toValue(old), rt::toValue(action)));
}

} // namespace os::ui::mvc::adapter
