/*
 * Checks that two static facades, Surface and Ui, give one view of the platform and of the
 * application's shared objects, each through its own set of accessors. Static assertions settle at
 * compile time which accessors each one has. The cases then describe a machine in a capabilities
 * record, install it with runOn() and compare the answers of both facades. The last cases cover
 * which media manager and which application controller they hand out.
 */
#include "os/ui/Surface.h"

#include "os/kernel/notification/INotificationManager.h"
#include "os/ui/Ui.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/mvc/UiApplicationController.h"
#include "rt/core/Class.h"

#include <functional>

namespace {

using os::ui::Surface;
using os::ui::Ui;
using Record = rt::Capabilities::Record;

// The accessors each facade offers, asked of the type (a call to a deleted
// or missing accessor does not compile).
template <class F>
constexpr bool offersNotificationManager = requires
{
    F::notificationManager();
};
// Surface answers this question under this name and Ui under isDesktop, so each facade must lack
// the other's accessor.
template <class F>
constexpr bool offersIsDevice = requires
{
    F::isDevice();
};
template <class F>
constexpr bool offersIsDesktop = requires
{
    F::isDesktop();
};

// Checked by the compiler: a facade that gains or loses one of these accessors stops the build
// instead of failing a case.
static_assert(!offersNotificationManager<Surface> && offersNotificationManager<Ui>);
static_assert(offersIsDevice<Surface> && !offersIsDesktop<Surface>);
static_assert(!offersIsDevice<Ui> && offersIsDesktop<Ui>);

// Describes a machine by the values the cases vary; the remaining fields of the record keep their
// defaults.
Record machine(const char* cpu, const char* host, int width, int height, double dpi, const char* version,
               const char* os)
{
    Record record;
    record.cpuArchitecture = QString::fromLatin1(cpu);
    record.playerType = QString::fromLatin1(host);
    record.screenResolutionX = width;
    record.screenResolutionY = height;
    record.screenDPI = dpi;
    record.version = QString::fromLatin1(version);
    record.os = QString::fromLatin1(os);
    return record;
}

// A media manager of the device layer, as the facade finds it by name.
class DeviceMediaManager : public os::ui::media::MediaManager {
    RT_OBJECT
public:
    // Made on the first call and kept until the process ends, so the case below can compare
    // pointers with what the facades return.
    static std::shared_ptr<DeviceMediaManager> getInstance()
    {
        static const auto instance = rt::make<DeviceMediaManager>();
        return instance;
    }
};

// Registers the class under the device layer's name with getInstance as a static method, so that
// code knowing only the name can reach the single instance without the C++ type.
RT_DEFINE_CLASS(DeviceMediaManager, "os.device.media::DeviceMediaManager", b)
{
    b.base<os::ui::media::MediaManager>().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::toValue(DeviceMediaManager::getInstance()); });
}

using SurfaceTest = uitest::UiTest;

// Each row is a machine with the answers expected from it. ARM rows are mobile, and their width in
// inches decides between phone and pad; x86 rows are desktop under the "Desktop" host and web
// under the other two.
TEST_F(SurfaceTest, BothFacadesReadTheSamePlatformUnderTheirOwnNames)
{
    struct Case {
        const char* name;
        Record record;
        // Width in pixels over dpi gives the inches: 1080 / 480 and 720 / 320 are both 2.25, a
        // phone on the device runtime and in the browser alike.
        const char* profile;
        // Empty for a system that is not recognised; none of the system checks below may then
        // hold.
        const char* os;
        bool mobile;
        // True exactly for the rows whose host is "Desktop", whatever the processor.
        bool device;
    };
    const Case cases[] = {
        // 2.25 x 4 inches: a phone, on the device runtime like every phone.
        {"android phone", machine("ARM", "Desktop", 1080, 1920, 480, "AND 4,0,3,0", "Linux 4.4"), "phone", "android",
         true, true},
        // 1536 / 264 = 5.8 inches wide: a pad.
        {"ios pad", machine("ARM", "Desktop", 1536, 2048, 264, "IOS 4,0,3,0", "iPhone OS 17.5"), "pad", "ios", true,
         true},
        {"arm in a browser", machine("ARM", "PlugIn", 720, 1280, 320, "AND 4,0,3,0", "Linux 4.4"), "phone", "android",
         true, false},
        {"linux desktop", machine("x86", "Desktop", 1920, 1080, 96, "LNX 4,0,3,0", "Linux 6.1.0"), "desktop", "linux",
         false, true},
        {"windows browser", machine("x86", "PlugIn", 1920, 1080, 96, "WIN 4,0,3,0", "Windows 10"), "web", "windows",
         false, false},
        {"mac stand-alone", machine("x86", "StandAlone", 2560, 1600, 220, "MAC 4,0,3,0", "Mac OS 14.5"), "web", "mac",
         false, false},
        {"unknown system", machine("x86", "Desktop", 1920, 1080, 96, "XYZ 4,0,3,0", "BeOS 5"), "desktop", "", false,
         true},
    };
    for (const Case& c : cases) {
        // Replaces the machine on every pass, so an answer remembered from the previous row would
        // show up as a failure.
        runOn(c.record);
        const QString os = QString::fromLatin1(c.os);
        EXPECT_EQ(Surface::profile(), QString::fromLatin1(c.profile)) << c.name;
        EXPECT_EQ(Ui::profile(), Surface::profile()) << c.name;
        EXPECT_EQ(Surface::os(), os) << c.name;
        EXPECT_EQ(Ui::os(), os) << c.name;
        EXPECT_EQ(Surface::isMobile(), c.mobile) << c.name;
        EXPECT_EQ(Surface::isDevice(), c.device) << c.name;
        // The same fact under Ui's name, so it holds for the android phone as well.
        EXPECT_EQ(Ui::isDesktop(), c.device) << c.name;
        // Compared with the expected system instead of with true, so that every row also tests the
        // checks that must say no.
        EXPECT_EQ(Surface::isAndroid(), os == Surface::ANDROID) << c.name;
        EXPECT_EQ(Ui::isIos(), os == Ui::IOS) << c.name;
        EXPECT_EQ(Surface::isLinux(), os == QStringLiteral("linux")) << c.name;
        EXPECT_EQ(Ui::isWindows(), os == Ui::WINDOWS) << c.name;
        EXPECT_EQ(Surface::isMac(), os == Surface::MAC) << c.name;
    }
}

TEST_F(SurfaceTest, OneMediaManagerAndOneControllerServeBothFacades)
{
    // Off a device the layer's own manager serves, made once.
    runOn(machine("x86", "PlugIn", 1920, 1080, 96, "WIN 4,0,3,0", "Windows 10"));
    // Registered while still off a device, which shows that the class being present is not enough
    // to have it chosen.
    rt::registerClasses<DeviceMediaManager>();
    const auto manager = Surface::mediaManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, os::ui::media::MediaManager::getInstance());
    EXPECT_EQ(Surface::mediaManager(), manager);
    EXPECT_EQ(Ui::mediaManager(), manager);

    // On a device the device layer's class is looked up by name.
    runOn(machine("ARM", "Desktop", 1080, 1920, 480, "AND 4,0,3,0", "Linux 4.4"));
    EXPECT_EQ(Surface::mediaManager(), DeviceMediaManager::getInstance());
    EXPECT_EQ(Ui::mediaManager(), Surface::mediaManager());

    // There is no controller until one is made; making it is all it takes for both facades to find
    // it.
    EXPECT_EQ(Surface::applicationController(), nullptr);
    const auto controller = rt::make<os::ui::mvc::UiApplicationController>();
    EXPECT_EQ(Surface::applicationController(), controller);
    EXPECT_EQ(Ui::applicationController(), controller);
    EXPECT_EQ(Ui::viewManager(), Surface::viewManager());
    EXPECT_NE(Ui::securityManager(), nullptr);
    EXPECT_EQ(Ui::serviceManager(), Surface::serviceManager());
}

// The controller types build on one another, and a facade returns the current one only if it is of
// the kind it works with. A plain controller is null for both, an XML one is seen by Surface
// alone, and a UI one by both.
TEST_F(SurfaceTest, EachFacadeSeesTheControllerAsItsOwnKindOrNotAtAll)
{
    using namespace os::ui::mvc;
    struct Case {
        const char* name;
        // A function rather than a ready object, because a controller becomes the current instance
        // when it is made and the rows must not compete for that place.
        std::function<std::shared_ptr<ApplicationController>()> make;
        bool onSurface;
        bool onUi;
    };
    const Case cases[] = {
        {"plain", [] { return rt::make<ApplicationController>(); }, false, false},
        {"xml", [] { return rt::make<XmlApplicationController>(); }, true, false},
        {"ui", [] { return rt::make<UiApplicationController>(); }, true, true},
    };
    for (const Case& c : cases) {
        const auto controller = c.make();
        ASSERT_EQ(ApplicationController::getInstance(), controller) << c.name;
        // Raw pointers are compared because the facades return different controller types.
        EXPECT_EQ(Surface::applicationController().get(), c.onSurface ? controller.get() : nullptr) << c.name;
        EXPECT_EQ(Ui::applicationController().get(), c.onUi ? controller.get() : nullptr) << c.name;
        // Clears the current instance so that the next row's controller can take its place.
        ApplicationController::resetInstance();
    }
}

} // namespace
