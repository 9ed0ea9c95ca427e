/*
 * Provides the one shared manager, which has two separate jobs. Creating is passed to an
 * ActionFactory, either set from outside or looked up through the kernel's object manager; without
 * one, the create methods give null and setActionTypes does nothing. The registry by id stands
 * apart from this: a created action is not entered in it until someone calls setAction.
 */
#include "os/kernel/action/ActionManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/action/ActionFactory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::action {

RT_DEFINE_CLASS(ActionManager, "os.kernel.action::ActionManager", b)
{
    b.base<rt::Object>().implements<IActionManager>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(ActionManager::getInstance()); });
}

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

std::shared_ptr<ActionManager> ActionManager::getInstance()
{
    static std::shared_ptr<ActionManager> instance;
    if (!instance) {
        instance = rt::make<ActionManager>();
        // The reset drops the instance, and the next getInstance then makes a new manager with an
        // empty registry and its factory not yet looked up.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

std::shared_ptr<ActionFactory> ActionManager::actionFactory()
{
    // The flag is needed because null is a valid outcome of the lookup, and is not to be looked up
    // again.
    if (!m_actionFactoryLookedUp) {
        // A missing object raises the object manager's error; the lookup is
        // tried again on the next use.
        m_actionFactory = Kernel::objectManager()->getObject(ACTION_FACTORY).as<ActionFactory>();
        m_actionFactoryLookedUp = true;
    }
    return m_actionFactory;
}

void ActionManager::setActionFactory(const std::shared_ptr<ActionFactory>& factory)
{
    m_actionFactory = factory;
    // Setting null counts as looked up too, so the manager then stays without a factory.
    m_actionFactoryLookedUp = true;
}

rt::Value ActionManager::actionTypes()
{
    const auto factory = actionFactory();
    return factory ? factory->types() : rt::Value::null();
}

void ActionManager::setActionTypes(const rt::Value& types)
{
    if (const auto factory = actionFactory())
        factory->setTypes(types);
}

IActionPtr ActionManager::createAction(const QString& type, const rt::Value& name, const rt::Value& owner)
{
    const auto factory = actionFactory();
    return factory ? factory->createAction(type, name, owner) : nullptr;
}

IActionPtr ActionManager::createActionXML(const rt::XmlPtr& element, const rt::Value& owner)
{
    const auto factory = actionFactory();
    return factory ? factory->createActionXML(element, owner) : nullptr;
}

IActionPtr ActionManager::getAction(const QString& id) const
{
    // An unknown id gives a null pointer and adds no entry.
    return m_actions.value(id);
}

void ActionManager::setAction(const QString& id, const IActionPtr& action)
{
    if (action)
        m_actions.insert(id, action);
    else
        m_actions.remove(id);
}

} // namespace os::kernel::action
