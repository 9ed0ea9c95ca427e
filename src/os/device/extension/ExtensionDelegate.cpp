/*
 * Registers the base of the built-in delegates with the runtime's class system, so that scripts
 * reach the id, type and script data through the same accessors as C++ callers.
 */
#include "os/device/extension/ExtensionDelegate.h"

#include "rt/core/Class.h"

namespace os::device::extension {

RT_DEFINE_CLASS(ExtensionDelegate, "os.device.extension::ExtensionDelegate", b)
{
    b.base<rt::EventDispatcher>()
        .implements<kernel::extension::IExtensionContext>()
        .noFactory()
        .property("extension", &ExtensionDelegate::extension, &ExtensionDelegate::setExtension)
        .property("type", &ExtensionDelegate::type, &ExtensionDelegate::setType)
        .property("scriptData", &ExtensionDelegate::scriptData, &ExtensionDelegate::setScriptData);
}

} // namespace os::device::extension
