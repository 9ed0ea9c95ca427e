/*
 * Hands the device layer's classes to the class registry, group by group: managers and module
 * loaders, native extensions and contexts, files, the entity store, the application controller and
 * the security service object. Each class is a template argument, which is why its full header is
 * included above. What a class offers by name (its base, interfaces, properties, methods and
 * whether it has a factory) is not stated here but in its own RT_DEFINE_CLASS block. A class that
 * is to be made by name therefore needs both that block and an entry in one of these lists.
 */
#include "os/device/DeviceClasses.h"

#include "os/device/extension/AndroidNativeExtensionContext.h"
#include "os/device/extension/ContactContext.h"
#include "os/device/extension/DesktopNativeExtensionContext.h"
#include "os/device/extension/DeviceNativeExtension.h"
#include "os/device/extension/ExtensionDelegate.h"
#include "os/device/extension/LinuxExtensionContext.h"
#include "os/device/extension/NativeExtension.h"
#include "os/device/extension/NativeExtensionContext.h"
#include "os/device/extension/NativeExtensionManager.h"
#include "os/device/extension/SystemContext.h"
#include "os/device/extension/android/battery/BatteryContext.h"
#include "os/device/extension/android/battery/BatteryEvent.h"
#include "os/device/extension/android/notification/NotificationContext.h"
#include "os/device/extension/android/sensor/SensorContext.h"
#include "os/device/extension/android/sensor/SensorEvent.h"
#include "os/device/extension/android/simscan/SimscanContext.h"
#include "os/device/extension/android/simscan/SimscanEvent.h"
#include "os/device/extension/android/toast/ToastContext.h"
#include "os/device/extension/android/vibrator/VibratorContext.h"
#include "os/device/extension/desktop/control/ControlContext.h"
#include "os/device/extension/desktop/tuvrik/TuvrikContext.h"
#include "os/device/extension/desktop/windows/WindowsContext.h"
#include "os/device/extension/media/MediaPlayerContext.h"
#include "os/device/extension/ngn/NgnConfiguration.h"
#include "os/device/extension/ngn/NgnContext.h"
#include "os/device/extension/sns/SnsContext.h"
#include "os/device/extension/system/DesktopExtensionContext.h"
#include "os/device/module/DeviceModuleChainLoader.h"
#include "os/device/module/DeviceModuleInstaller.h"
#include "os/device/module/DeviceModuleLoader.h"
#include "os/device/module/DeviceModuleManager.h"
#include "os/device/module/DeviceModuleUpdater.h"
#include "os/device/module/DeviceModuleXMLLoader.h"
#include "os/device/module/DeviceModules.h"
#include "os/device/module/PackageSignatureCheck.h"
#include "os/device/mvc/DeviceApplicationController.h"
#include "os/device/net/DeviceNetworkManager.h"
#include "os/device/persistence/EntityManager.h"
#include "os/device/persistence/FileManager.h"
#include "os/device/persistence/SQLConnection.h"
#include "os/device/security/service/SecurityServiceObject.h"
#include "rt/core/Class.h"

namespace os::device {

// Nothing here tests the operating system: the Android, Windows and Linux classes are registered
// wherever the function runs, and DeviceNativeExtension::createContext() makes the choice by
// system later. Being listed does not mean that a class can be made by name:
// AndroidNativeExtensionContext and DesktopNativeExtensionContext declare noFactory() and are
// registered as bases only. NativeExtensionContext stands ahead of these two and of
// ContactContext, which name it as their base; keep a new base ahead of its subclasses in the same
// way.
void registerDeviceClasses()
{
    // The managers the runtime asks "managerFactory" for on mobile and desktop.
    rt::registerClasses<net::DeviceNetworkManager, module::DeviceModuleManager, module::DeviceModuleInstaller,
                        module::DeviceModuleUpdater, module::PackageSignatureCheck, module::DeviceModules,
                        module::DeviceModuleXMLLoader, module::DeviceModuleChainLoader, module::DeviceModuleLoader,
                        extension::NativeExtensionManager>();
    // Native extensions, their contexts and the desktop's delegates.
    rt::registerClasses<extension::NativeExtension, extension::DeviceNativeExtension, extension::NativeExtensionContext,
                        extension::AndroidNativeExtensionContext, extension::DesktopNativeExtensionContext,
                        extension::ExtensionDelegate, extension::SystemContext, extension::ContactContext,
                        extension::system::DesktopExtensionContext, extension::LinuxExtensionContext>();
    // Nine contexts and three event classes. The nine are also the entries of the two tables in
    // DeviceNativeExtension.cpp, which makes them directly and not through the registry. A new
    // context of this kind goes into both places: here to be known by name, there to be handed out
    // by createContext().
    rt::registerClasses<extension::android::notification::NotificationContext,
                        extension::android::sensor::SensorContext, extension::android::sensor::SensorEvent,
                        extension::android::battery::BatteryContext, extension::android::battery::BatteryEvent,
                        extension::android::toast::ToastContext, extension::android::simscan::SimscanContext,
                        extension::android::simscan::SimscanEvent, extension::android::vibrator::VibratorContext,
                        extension::desktop::windows::WindowsContext, extension::desktop::control::ControlContext,
                        extension::desktop::tuvrik::TuvrikContext>();
    // The contexts reached through their shared instances.
    rt::registerClasses<extension::media::MediaPlayerContext, extension::sns::SnsContext,
                        extension::ngn::NgnConfiguration, extension::ngn::NgnContext>();
    // Device files.
    rt::registerClasses<persistence::FileManager>();
    // The SQLite entity store.
    rt::registerClasses<persistence::EntityManager, persistence::SQLConnection>();
    // The application controller of the device runtime.
    rt::registerClasses<mvc::DeviceApplicationController>();
    // The local object of "securityService".
    rt::registerClasses<security::service::SecurityServiceObject>();
}

} // namespace os::device
