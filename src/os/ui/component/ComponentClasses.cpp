/*
 * Declares the runtime types of the three component interfaces and registers them together with
 * the classes that implement them. Each interface names its parent interface here, so that the
 * runtime type information mirrors the C++ inheritance.
 */
#include "os/ui/component/ComponentClasses.h"

#include "os/ui/component/Component.h"
#include "os/ui/component/ComponentAction.h"
#include "os/ui/component/ComponentInterface.h"
#include "rt/core/Class.h"

namespace os::ui::component {

RT_DEFINE_INTERFACE(IComponent, "os.ui.component::IComponent", b)
{
    b.implements<category::ICategorizable>();
}

RT_DEFINE_INTERFACE(IComponentInterface, "os.ui.component::IComponentInterface", b)
{
    b.implements<kernel::lang::IHierarchicalObject>();
}

RT_DEFINE_INTERFACE(IComponentAction, "os.ui.component::IComponentAction", b)
{
    b.implements<kernel::action::IAction>();
}

void registerComponentClasses()
{
    // The interfaces are listed ahead of the classes that implement them.
    rt::registerClasses<IComponent, IComponentInterface, IComponentAction, Component, ComponentInterface,
                        ComponentAction>();
}

} // namespace os::ui::component
