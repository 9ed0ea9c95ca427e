#pragma once

// The kernel's managers, named without their headers: the facades and the
// Runtime that hands the managers out only pass their pointers along.

namespace os::kernel::action {
class IActionManager;
}
namespace os::kernel::command {
class ICommandManager;
}
namespace os::kernel::extension {
class IExtensionManager;
}
namespace os::kernel::module {
class ModuleManager;
}
namespace os::kernel::net {
class INetworkManager;
class IPeerManager;
} // namespace os::kernel::net
namespace os::kernel::notification {
class INotificationManager;
}
namespace os::kernel::persistence {
class IPersistenceManager;
}
namespace os::kernel::system {
class IProcessManager;
}
namespace os::kernel::lang {
class ApplicationContext;
class IEventManager;
class IObjectManager;
class ITypeManager;
class Runtime;
} // namespace os::kernel::lang
