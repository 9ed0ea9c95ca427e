#include "os/kernel/KernelClasses.h"

#include "os/kernel/core/IApplication.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/ClassLoader.h"
#include "os/kernel/lang/EventManager.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/ICloneable.h"
#include "os/kernel/lang/ObjectManager.h"
#include "os/kernel/lang/Runtime.h"
#include "os/kernel/net/NetworkManager.h"
#include "os/kernel/system/IProcessManager.h"
#include "rt/Class.h"
#include "rt/ClassFactory.h"
#include "rt/CollectionClasses.h"
#include "rt/ioc/IApplicationContextAware.h"

namespace os::kernel {

void registerKernelClasses()
{
    rt::registerCollectionClasses();
    rt::registerClasses<event::ChangeEvent, event::OnDemandEventDispatcher>();
    // Start-up: the container, the factories it makes, the runtime and its
    // managers, and the contracts that name what the platform supplies.
    rt::registerClasses<rt::IFactory, rt::ClassFactory, rt::ICloneable, rt::ioc::IApplicationContext,
                        rt::ioc::IApplicationContextAware, rt::ioc::XmlApplicationContext>();
    rt::registerClasses<
        lang::IFactory, lang::Factory, lang::ICloneable, lang::IInitializable, lang::IClassLoader, lang::ClassLoader,
        lang::IObjectManager, lang::ObjectManager, lang::IEventManager, lang::EventManager, lang::ApplicationContext,
        lang::InjectAnnotationProcessor, lang::Runtime, core::IScope, module::IModule, core::IApplication,
        extension::IExtensionContext, extension::ISystemContext, extension::IContactContext, extension::IExtension,
        extension::IExtensionManager, system::IProcessManager, net::INetworkManager, net::NetworkManager>();
}

} // namespace os::kernel
