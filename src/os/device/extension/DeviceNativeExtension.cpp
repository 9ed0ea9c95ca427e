/*
 * Chooses the context class for a context name and the operating system, and makes a new context
 * on each successful request. Names are tried in a fixed order: the system and contact contexts,
 * which any system gets, then the Android table, the Windows table and last the NGN context. Linux
 * passes every system test and so can get all of them.
 */
#include "os/device/extension/DeviceNativeExtension.h"

#include "os/device/extension/ContactContext.h"
#include "os/device/extension/SystemContext.h"
#include "os/device/extension/android/battery/BatteryContext.h"
#include "os/device/extension/android/notification/NotificationContext.h"
#include "os/device/extension/android/sensor/SensorContext.h"
#include "os/device/extension/android/simscan/SimscanContext.h"
#include "os/device/extension/android/toast/ToastContext.h"
#include "os/device/extension/android/vibrator/VibratorContext.h"
#include "os/device/extension/desktop/control/ControlContext.h"
#include "os/device/extension/desktop/tuvrik/TuvrikContext.h"
#include "os/device/extension/desktop/windows/WindowsContext.h"
#include "os/device/extension/ngn/NgnContext.h"
#include "os/kernel/Kernel.h"
#include "rt/core/Class.h"

#include <functional>

namespace os::device::extension {

namespace {

using Maker = std::function<kernel::extension::IExtensionContextPtr()>;

// Wraps the making of one class in a function that returns the common interface pointer, so that
// different contexts fit into one table.
template <class Context>
Maker maker()
{
    return [] { return rt::make<Context>(); };
}

// Filled on the first call and not at program start, when key constants defined in other classes
// might not be initialised yet.
const QHash<QString, Maker>& androidContexts()
{
    static const QHash<QString, Maker> makers = {
        {android::battery::BatteryContext::BATTERY, maker<android::battery::BatteryContext>()},
        {android::notification::NotificationContext::NOTIFICATION, maker<android::notification::NotificationContext>()},
        {android::sensor::SensorContext::SENSOR, maker<android::sensor::SensorContext>()},
        {android::vibrator::VibratorContext::VIBRATOR, maker<android::vibrator::VibratorContext>()},
        {android::toast::ToastContext::TOAST, maker<android::toast::ToastContext>()},
        {android::simscan::SimscanContext::SIMSCAN, maker<android::simscan::SimscanContext>()},
    };
    return makers;
}

// Built and looked up like the Android table; a new entry is offered on both Windows and Linux.
const QHash<QString, Maker>& windowsContexts()
{
    static const QHash<QString, Maker> makers = {
        {desktop::windows::WindowsContext::WINDOWS, maker<desktop::windows::WindowsContext>()},
        {desktop::control::ControlContext::CONTROL, maker<desktop::control::ControlContext>()},
        {desktop::tuvrik::TuvrikContext::TUVRIK, maker<desktop::tuvrik::TuvrikContext>()},
    };
    return makers;
}

} // namespace

RT_DEFINE_CLASS(DeviceNativeExtension, "os.device.extension::DeviceNativeExtension", b)
{
    b.base<NativeExtension>();
}

// Names must match exactly, case included. A name that is known but belongs to another system
// gives null, just like an unknown one: BatteryContext::BATTERY on "ios" passes both tables by, is
// not NGN and ends at the last line.
kernel::extension::IExtensionContextPtr DeviceNativeExtension::createContext(const QString& name)
{
    if (name == SystemContext::SYSTEM)
        return rt::make<SystemContext>();
    if (name == ContactContext::CONTACT)
        return rt::make<ContactContext>();
    const QString os = kernel::Kernel::os();
    const bool onLinux = os == u"linux";
    // On Linux this table is searched first, so a name present in both would give the Android
    // context. A miss falls through to the tests below.
    if (os == u"android" || onLinux)
        if (const auto found = androidContexts().constFind(name); found != androidContexts().cend())
            return (*found)();
    if (os == u"windows" || onLinux)
        if (const auto found = windowsContexts().constFind(name); found != windowsContexts().cend())
            return (*found)();
    // Linux answers the stack's calls with its faults.
    if (name == ngn::NgnContext::NGN && (os == u"ios" || onLinux))
        return rt::make<ngn::NgnContext>();
    return nullptr;
}

} // namespace os::device::extension
