/*
 * Registers the Android contexts' base without a factory; its constructor needs an extension and a
 * type.
 */
#include "os/device/extension/AndroidNativeExtensionContext.h"

#include "rt/core/Class.h"

namespace os::device::extension {

RT_DEFINE_CLASS(AndroidNativeExtensionContext, "os.device.extension::AndroidNativeExtensionContext", b)
{
    b.base<NativeExtensionContext>().noFactory();
}

} // namespace os::device::extension
