/*
 * Answers questions about the running environment: the player's version and system, device or
 * browser, the active profile and whether a virtual camera is present. Answers come from the
 * kernel and the runtime's capabilities; the environment kind and the parsed version are worked
 * out on first use and then kept. These caches share one lazily filled slot with the camera
 * settings, so a reset of the slot clears both, and the settings have to be given again.
 */
#include "os/kernel/util/SystemUtils.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/util/StringUtils.h"
#include "rt/system/Capabilities.h"
#include "rt/log/Log.h"
#include "rt/core/Singletons.h"

#include <optional>

namespace os::kernel::util {

namespace {

struct Version {
    QString platformWord;
    int major = -1;
    int minor = -1;
    int build = -1;
};

// The class's static fields: caches and settings, forgotten with the
// singletons so that every test starts afresh.
struct State {
    // 0 means not determined yet; isDeviceEnvironment replaces it with ENV_DEVICE or ENV_BROWSER.
    int environment = 0;
    std::optional<Version> version;
    QString virtualCameraMarker;
    SystemUtils::CameraNames cameraNames;
};

std::optional<State>& stateSlot()
{
    static std::optional<State> slot;
    return slot;
}

// The reset callback is registered only when the slot is filled, once per filling. A reference
// obtained here, or from version(), must not be kept across a reset, which destroys what it refers
// to.
State& state()
{
    std::optional<State>& slot = stateSlot();
    if (!slot) {
        slot.emplace();
        rt::Singletons::onCreated([] { stateSlot().reset(); });
    }
    return *slot;
}

int toInt32(const QString& part)
{
    return rt::toInt32(rt::stringToNumber(part));
}

// "WORD major,minor,build,internal": the word before the first blank, then
// each number before the next comma.
Version parseVersion(const QString& text)
{
    Version version;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // Without a blank, indexOf gives -1, and left(-1) would return the whole text; qMax turns that
    // into an empty word, while mid(0) below still reads the numbers from the start.
    version.platformWord = StringUtils::trim(text.left(qMax<qsizetype>(blank, 0)));
    const QStringList parts = text.mid(blank + 1).split(QLatin1Char(','));
    // A number counts only when a comma follows it, so the last part is never read: "WIN 10,1,2,3"
    // gives 10, 1 and 2, but "WIN 10,1" gives 10, 0 and 0.
    const auto number = [&parts](qsizetype i) { return i + 1 < parts.size() ? toInt32(parts[i]) : 0; };
    version.major = number(0);
    version.minor = number(1);
    version.build = number(2);
    return version;
}

const Version& version()
{
    std::optional<Version>& version = state().version;
    if (!version)
        version = parseVersion(rt::Capabilities::version());
    return *version;
}

} // namespace

bool SystemUtils::matchProfile(const QString& profiles)
{
    // An empty list admits every profile. Otherwise the current profile is looked for as a
    // substring, so no particular separator is required.
    return profiles.isEmpty() || profiles.contains(Kernel::profile());
}

rt::ObjectPtr SystemUtils::getApplication()
{
    return Kernel::application();
}

QString SystemUtils::getEnvInfo()
{
    return QStringLiteral("Player version: ") + rt::Capabilities::version() +
           (rt::Capabilities::isDebugger() ? QStringLiteral(" DEBUG") : QStringLiteral(" Non-debug")) +
           QStringLiteral(" on ") + (isDeviceEnvironment() ? QStringLiteral("Device") : QStringLiteral("Browser")) +
           QLatin1Char(' ');
}

bool SystemUtils::isDeviceEnvironment()
{
    int& environment = state().environment;
    // The kernel is asked and the trace written only once; a later change in the kernel's answer
    // goes unnoticed until the state is reset.
    if (environment == 0) {
        environment = Kernel::isDevice() ? ENV_DEVICE : ENV_BROWSER;
        rt::trace(QStringLiteral("Environment: ") +
                  (environment == ENV_DEVICE ? QStringLiteral("Device") : QStringLiteral("Browser")));
    }
    return environment == ENV_DEVICE;
}

bool SystemUtils::isWindows()
{
    // The search is case-sensitive and covers the whole version text, not the parsed one.
    return rt::Capabilities::version().contains(QLatin1String("WIN"));
}

bool SystemUtils::isMac()
{
    return rt::Capabilities::version().contains(QLatin1String("MAC"));
}

bool SystemUtils::isLinux()
{
    return rt::Capabilities::version().contains(QLatin1String("LNX"));
}

int SystemUtils::getPlayerMajorVersion()
{
    return version().major;
}

int SystemUtils::getPlayerMinorVersion()
{
    return version().minor;
}

int SystemUtils::getPlayerBuildNumber()
{
    return version().build;
}

void SystemUtils::forceGC()
{
    rt::trace(QStringLiteral("GC performed. "));
}

bool SystemUtils::hasInstalledVirtualCamera()
{
    const State& s = state();
    // The names are fetched anew on each call; without a supplier the list is empty and the answer
    // is false.
    const QStringList names = s.cameraNames ? s.cameraNames() : QStringList();
    for (const QString& name : names) {
        rt::trace(name);
        // Every text contains the empty one, so without this check an unset marker would match the
        // first camera.
        if (!s.virtualCameraMarker.isEmpty() && name.contains(s.virtualCameraMarker))
            return true;
    }
    return false;
}

QString SystemUtils::virtualCameraMarker()
{
    return state().virtualCameraMarker;
}

void SystemUtils::setVirtualCameraMarker(const QString& marker)
{
    state().virtualCameraMarker = marker;
}

void SystemUtils::setCameraNames(CameraNames cameraNames)
{
    state().cameraNames = std::move(cameraNames);
}

} // namespace os::kernel::util
