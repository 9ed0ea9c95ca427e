#pragma once

#include "os/kernel/KernelForward.h"
#include "os/kernel/core/ISurface.h"

#include <QString>

#include <memory>

namespace os::kernel::core {

// The static root of the framework's facades: what platform the program
// runs on (flags fixed once, from the capability record of the runtime),
// what the running instance is (profile, operating system, device identifier,
// default variable scope, aspect ratio; each worked out on first read and
// settable), and where the process-wide managers are (each getter answers
// what the Runtime singleton hands out).
class Core {
public:
    Core() = delete;

    // Profiles. `profile` never yields MOBILE; application profiles use it.
    static inline const QString PHONE = QStringLiteral("phone");
    static inline const QString PAD = QStringLiteral("pad");
    static inline const QString MOBILE = QStringLiteral("mobile");
    static inline const QString WEB = QStringLiteral("web");
    static inline const QString DESKTOP = QStringLiteral("desktop");
    // Operating systems.
    static inline const QString ANDROID = QStringLiteral("android");
    static inline const QString IOS = QStringLiteral("ios");
    static inline const QString WINDOWS = QStringLiteral("windows");
    static inline const QString LINUX = QStringLiteral("linux");
    static inline const QString MAC = QStringLiteral("mac");
    // Aspect ratios.
    static inline const QString LANDSCAPE = QStringLiteral("landscape");
    static inline const QString PORTRAIT = QStringLiteral("portrait");

    // Platform flags, independent of each other (a phone is mobile and
    // desktop at once): the processor architecture is exactly "ARM"; the host
    // kind is exactly "Desktop", "StandAlone", "ActiveX" or "PlugIn", "External".
    static bool isMobile();
    static bool isDesktop();
    static bool isStandalone();
    static bool isBrowser();
    static bool isOther();

    // A plain object with `profile` and `os` as they were when it was first
    // read: the default scope of "${...}" variables in texts.
    static rt::ObjectPtr context();
    static void setContext(const rt::ObjectPtr& context);
    // Mobile: "pad" when either side of the screen exceeds 5 inches, else
    // "phone"; otherwise "desktop" on the device runtime, else "web".
    static QString profile();
    static void setProfile(const QString& profile);
    // From the runtime's version text ("AND", "IOS") and then the operating
    // system's name ("Windows", "Linux", "Mac"); empty, and asked again at
    // the next read, when nothing matches.
    static QString os();
    static void setOs(const QString& os);
    // The device identifier from the native system context. A failure is
    // written to the trace log ("UDID: " and the error) and answers empty; an
    // empty identifier is not kept, so the next read asks again.
    static QString udid();
    static void setUdid(const QString& udid);

    static bool isAndroid() { return os() == ANDROID; }
    static bool isIos() { return os() == IOS; }
    static bool isWindows() { return os() == WINDOWS; }
    static bool isLinux() { return os() == LINUX; }
    static bool isMac() { return os() == MAC; }

    // "landscape" when the application's screen is wider than high, else
    // "portrait"; worked out at every read. Before the application exists,
    // the screen of the capability record is taken.
    static QString aspectRatio();
    // The toolkit's top-level application; null before the application layer
    // has installed its surface.
    static rt::ObjectPtr application();

    // The application layer's side of the facades (see ISurface).
    static ISurfacePtr surface();
    static void setSurface(const ISurfacePtr& surface);

    // Managers, as Runtime hands them out; a failure to make one reaches the caller.
    static std::shared_ptr<lang::Runtime> runtime();
    // Empty when the runtime holds a context of another class.
    static std::shared_ptr<lang::ApplicationContext> applicationContext();
    static std::shared_ptr<lang::IObjectManager> objectManager();
    static std::shared_ptr<lang::IEventManager> eventManager();
    static std::shared_ptr<lang::ITypeManager> typeManager();
    static std::shared_ptr<command::ICommandManager> commandManager();
    static std::shared_ptr<action::IActionManager> actionManager();
    static std::shared_ptr<persistence::IPersistenceManager> persistenceManager();
    static std::shared_ptr<notification::INotificationManager> notificationManager();
    static std::shared_ptr<extension::IExtensionManager> extensionManager();
    static std::shared_ptr<system::IProcessManager> processManager();
    static std::shared_ptr<module::ModuleManager> moduleManager();
    static std::shared_ptr<net::INetworkManager> networkManager();
    static std::shared_ptr<net::IPeerManager> peerManager();
};

} // namespace os::kernel::core
