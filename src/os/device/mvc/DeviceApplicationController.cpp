/*
 * Controls how the application starts and ends on the device. The lifecycle's exit notice leads
 * through exitHandler to exit, which asks the user, while a cancelled login can force the exit
 * without asking. Both ways end in quit, which cleans up before stopping the program.
 */
#include "os/device/mvc/DeviceApplicationController.h"

#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/ui/control/Image.h"
#include "os/ui/window/Alert.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/system/Lifecycle.h"

namespace os::device::mvc {

RT_DEFINE_CLASS(DeviceApplicationController, "os.device.mvc::DeviceApplicationController", b)
{
    b.base<ui::mvc::UiApplicationController>();
}

DeviceApplicationController::DeviceApplicationController(const rt::Value& view, const rt::Value& model)
    : UiApplicationController(view, model)
{
}

DeviceApplicationController::~DeviceApplicationController() = default;

bool DeviceApplicationController::init()
{
    rt::Lifecycle::setRunInBackground(true);
    // The notice is not prevented: the question it asks does not hold the exit back.
    rt::Lifecycle::notifier()->addEventListener(rt::Lifecycle::EXITING,
                                                rt::Listener(this, &DeviceApplicationController::exitHandler));
    // The base class's init runs only if there is no network manager or its monitor call gives
    // false; otherwise it is skipped and the result is true.
    if (const auto network = kernel::Kernel::networkManager(); network && network->monitor())
        return true;
    return UiApplicationController::init();
}

void DeviceApplicationController::exitHandler(const rt::EventPtr& /*event*/)
{
    exit(false);
}

bool DeviceApplicationController::exit(bool force)
{
    if (force) {
        quit();
        return true;
    }
    // The answer comes after this method has returned, and the controller may be gone by then. The
    // weak reference neither keeps it alive nor leaves the callback with a dangling pointer.
    const rt::WeakRef<DeviceApplicationController> self(this);
    showQuestion(QStringLiteral("是否退出应用?"), QStringLiteral("退出应用"),
                 ui::window::Alert::YES | ui::window::Alert::NO, [self](std::uint32_t answer) {
                     if (const auto controller = self.lock(); controller && answer == ui::window::Alert::YES)
                         controller->quit();
                 });
    // True even though the question is still open, so callers must not take it to mean that the
    // application is quitting.
    return true;
}

void DeviceApplicationController::quit()
{
    // The cleanup has to come before Lifecycle::quit, which starts the end of the program.
    ui::control::Image::clearCache();
    Device::fileManager()->deleteTempDirectory();
    rt::Lifecycle::quit();
}

void DeviceApplicationController::loginCancelHandler(const rt::EventPtr& /*event*/)
{
    const rt::Value authentication = this->authentication();
    // A null or empty authentication value makes the cancel harmless; any other value, also one
    // that is not a string, ends the application.
    if (!authentication.isNullish() && !(authentication.isString() && authentication.stringValue().isEmpty()))
        exit(true);
}

} // namespace os::device::mvc
