#pragma once

#include "rt/core/Object.h"

#include <QStringList>

#include <functional>

namespace os::kernel::util {

// Questions about the running environment: whether a profile list names the
// running profile, which runtime hosts the program, its version numbers and
// operating system, a forced collection, and whether a virtual camera is
// installed. Every answer comes from the capability record of the runtime
// (rt::Capabilities), so each platform's rules can be tried on any machine.
//
// The environment and the version numbers are worked out once, on first use.
// Nothing here raises.
class SystemUtils {
public:
    SystemUtils() = delete;

    static constexpr int ENV_BROWSER = 1;
    static constexpr int ENV_DEVICE = 2;

    // True for an absent or empty list; otherwise the list contains the
    // running profile (Kernel::profile) as a substring: "phones" names "phone".
    static bool matchProfile(const QString& profiles);
    // The toolkit's top-level application; null before there is one.
    static rt::ObjectPtr getApplication();
    // "Player version: LNX 4,0,3,0 Non-debug on Device ": the version text,
    // " DEBUG" for a debugger build, and the environment, with a final blank.
    static QString getEnvInfo();

    // The device runtime is the one that hosts the installed application
    // (host kind "Desktop", as Kernel::isDevice tells); any other host counts
    // as a browser. Decided once, with the trace line "Environment: Device"
    // or "Environment: Browser".
    static bool isDeviceEnvironment();
    static bool isBrowserEnvironment() { return !isDeviceEnvironment(); }

    // The runtime's version text contains "WIN", "MAC" or "LNX".
    static bool isWindows();
    static bool isMac();
    static bool isLinux();

    // The numbers of the version text "WORD major,minor,build,internal". A
    // number counts only when a comma follows it: a missing or unreadable
    // one is 0 ("XYZ 11,2,300" has build 0).
    static int getPlayerMajorVersion();
    static int getPlayerMinorVersion();
    static int getPlayerBuildNumber();

    // Memory is released when its last owner lets go: there is no collector
    // to call or to provoke, on a debugger build or any other. Writes the
    // trace line "GC performed. ".
    static void forceGC();

    // Traces each camera name in order and answers true at the first one that
    // contains the virtual-camera marker; false without cameras or without a
    // marker.
    static bool hasInstalledVirtualCamera();

    // The text by which a virtual camera's name is recognised (none by default).
    static QString virtualCameraMarker();
    static void setVirtualCameraMarker(const QString& marker);
    // The names of the cameras the runtime knows, from the layer that owns
    // capture devices; none is set on a machine without that layer.
    using CameraNames = std::function<QStringList()>;
    static void setCameraNames(CameraNames cameraNames);
};

} // namespace os::kernel::util
