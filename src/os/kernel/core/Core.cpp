/*
 * Answers where the program runs and hands out the process-wide managers, through static functions
 * over one lazily built State record. The first call that reaches the record fixes the platform
 * flags from the runtime's capabilities. Profile, system, device identifier and context are filled
 * when read while still empty, and context draws on the first two. The application layer installs
 * its surface through setSurface; until then the screen size comes from the capabilities and there
 * is no application. Manager getters store nothing here and ask the Runtime singleton at each
 * call.
 */
#include "os/kernel/core/Core.h"

#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/IEventManager.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/kernel/lang/Runtime.h"
#include "os/kernel/module/ModuleManager.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/kernel/net/IPeerManager.h"
#include "os/kernel/notification/INotificationManager.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/kernel/system/IProcessManager.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/system/Capabilities.h"

#include <optional>

namespace os::kernel::core {

namespace {

// The facade's static fields; the flags are fixed when it is first used.
struct State {
    bool isMobile = false;
    bool isDesktop = false;
    bool isStandalone = false;
    bool isBrowser = false;
    bool isOther = false;
    // Null means not built yet, so setting null makes the next read build a new object.
    rt::ObjectPtr context;
    // Empty means not worked out yet, for os and udid too, so setting an empty text brings
    // detection back at the next read.
    QString profile;
    QString os;
    QString udid;
    ISurfacePtr surface;
};

// An optional, not a plain static record, so that it can be emptied and built anew within one
// process.
std::optional<State>& stateSlot()
{
    static std::optional<State> slot;
    return slot;
}

State& state()
{
    std::optional<State>& slot = stateSlot();
    if (!slot) {
        const rt::Capabilities::Record& capabilities = rt::Capabilities::current();
        const QString& host = capabilities.playerType;
        slot.emplace();
        // The match is exact, so an architecture text such as "ARM64" leaves the flag false.
        slot->isMobile = capabilities.cpuArchitecture == QLatin1String("ARM");
        slot->isDesktop = host == QLatin1String("Desktop");
        slot->isStandalone = host == QLatin1String("StandAlone");
        slot->isBrowser = host == QLatin1String("ActiveX") || host == QLatin1String("PlugIn");
        slot->isOther = host == QLatin1String("External");
        // Registered once for each build of the record. When Singletons runs the callback, the
        // flags, the set values and the surface all go, and the next state() call reads the
        // capabilities afresh. A reference taken from state() must not be kept across that.
        rt::Singletons::onCreated([] { stateSlot().reset(); });
    }
    return *slot;
}

QString profileOfPlatform()
{
    // Mobile is tested first because the mobile and desktop flags can both be set; such a device
    // gets its profile from the screen size.
    if (Core::isMobile()) {
        const rt::Capabilities::Record& capabilities = rt::Capabilities::current();
        // Pixels divided by dots per inch give inches: 1536 x 2048 at 256 is 6 x 8, a pad; 1080 x
        // 1920 at 480 is 2.25 x 4, a phone.
        const double width = capabilities.screenResolutionX / capabilities.screenDPI;
        const double height = capabilities.screenResolutionY / capabilities.screenDPI;
        return width > 5 || height > 5 ? Core::PAD : Core::PHONE;
    }
    return Core::isDesktop() ? Core::DESKTOP : Core::WEB;
}

QString osOfPlatform()
{
    const rt::Capabilities::Record& capabilities = rt::Capabilities::current();
    // The version text is tested before the system name, so a runtime with "AND" in its version
    // and "Linux" in its system name counts as Android, not Linux. The matches are case-sensitive.
    if (capabilities.version.contains(QLatin1String("AND")))
        return Core::ANDROID;
    if (capabilities.version.contains(QLatin1String("IOS")))
        return Core::IOS;
    if (capabilities.os.contains(QLatin1String("Windows")))
        return Core::WINDOWS;
    if (capabilities.os.contains(QLatin1String("Linux")))
        return Core::LINUX;
    if (capabilities.os.contains(QLatin1String("Mac")))
        return Core::MAC;
    return QString();
}

// Asks the native system context; throws what the way there throws.
QString udidOfDevice()
{
    const auto manager = Core::extensionManager();
    const auto systemContext = manager ? manager->systemContext() : nullptr;
    // A null manager and a null system context end in the same error, which udid catches and
    // traces.
    if (!systemContext)
        throw rt::TypeError(QStringLiteral("Cannot access a property or method of a null object reference."), 1009);
    return systemContext->getUdid();
}

} // namespace

bool Core::isMobile()
{
    return state().isMobile;
}

bool Core::isDesktop()
{
    return state().isDesktop;
}

bool Core::isStandalone()
{
    return state().isStandalone;
}

bool Core::isBrowser()
{
    return state().isBrowser;
}

bool Core::isOther()
{
    return state().isOther;
}

rt::ObjectPtr Core::context()
{
    if (!state().context)
        state().context = rt::PlainObject::create(
            {{QStringLiteral("profile"), rt::toValue(profile())}, {QStringLiteral("os"), rt::toValue(os())}});
    return state().context;
}

void Core::setContext(const rt::ObjectPtr& context)
{
    state().context = context;
}

QString Core::profile()
{
    if (state().profile.isEmpty())
        state().profile = profileOfPlatform();
    return state().profile;
}

void Core::setProfile(const QString& profile)
{
    state().profile = profile;
}

QString Core::os()
{
    if (state().os.isEmpty())
        state().os = osOfPlatform();
    return state().os;
}

void Core::setOs(const QString& os)
{
    state().os = os;
}

QString Core::udid()
{
    if (state().udid.isEmpty()) {
        // Only these two kinds of exception turn into an empty answer; a throw of another type
        // reaches the caller.
        try {
            setUdid(udidOfDevice());
        } catch (const rt::Error& e) {
            rt::trace(QStringLiteral("UDID: ") + e.toString());
        } catch (const std::exception& e) {
            rt::trace(QStringLiteral("UDID: ") + QString::fromUtf8(e.what()));
        }
    }
    return state().udid;
}

void Core::setUdid(const QString& udid)
{
    state().udid = udid;
}

QString Core::aspectRatio()
{
    const ISurfacePtr& surface = state().surface;
    // A default QSizeF is -1 x -1 and so invalid, which sends a missing surface, or one that
    // reports no valid size, to the capability record. A size of 0 x 0 is valid and gives
    // portrait, as a square does.
    QSizeF screen = surface ? surface->applicationScreenSize() : QSizeF();
    if (!screen.isValid())
        screen = QSizeF(rt::Capabilities::screenResolutionX(), rt::Capabilities::screenResolutionY());
    return screen.width() > screen.height() ? LANDSCAPE : PORTRAIT;
}

rt::ObjectPtr Core::application()
{
    const ISurfacePtr& surface = state().surface;
    return surface ? surface->application() : nullptr;
}

ISurfacePtr Core::surface()
{
    return state().surface;
}

void Core::setSurface(const ISurfacePtr& surface)
{
    state().surface = surface;
}

std::shared_ptr<lang::Runtime> Core::runtime()
{
    return lang::Runtime::getInstance();
}

std::shared_ptr<lang::ApplicationContext> Core::applicationContext()
{
    // The pointer is narrowed at run time, and the result shares ownership with the one Runtime
    // hands out.
    return std::dynamic_pointer_cast<lang::ApplicationContext>(runtime()->applicationContext());
}

std::shared_ptr<lang::IObjectManager> Core::objectManager()
{
    return runtime()->objectManager();
}

std::shared_ptr<lang::IEventManager> Core::eventManager()
{
    return runtime()->eventManager();
}

std::shared_ptr<lang::ITypeManager> Core::typeManager()
{
    return runtime()->typeManager();
}

std::shared_ptr<command::ICommandManager> Core::commandManager()
{
    return runtime()->commandManager();
}

std::shared_ptr<action::IActionManager> Core::actionManager()
{
    return runtime()->actionManager();
}

std::shared_ptr<persistence::IPersistenceManager> Core::persistenceManager()
{
    return runtime()->persistenceManager();
}

std::shared_ptr<notification::INotificationManager> Core::notificationManager()
{
    return runtime()->notificationManager();
}

std::shared_ptr<extension::IExtensionManager> Core::extensionManager()
{
    return runtime()->extensionManager();
}

std::shared_ptr<system::IProcessManager> Core::processManager()
{
    return runtime()->processManager();
}

std::shared_ptr<module::ModuleManager> Core::moduleManager()
{
    return runtime()->moduleManager();
}

std::shared_ptr<net::INetworkManager> Core::networkManager()
{
    return runtime()->networkManager();
}

std::shared_ptr<net::IPeerManager> Core::peerManager()
{
    return runtime()->peerManager();
}

} // namespace os::kernel::core
