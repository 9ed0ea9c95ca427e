// The Android contexts over recording delegates, on virtual time.
#include "ExtensionTestSupport.h"
#include "os/device/extension/android/battery/BatteryContext.h"
#include "os/device/extension/android/battery/BatteryEvent.h"
#include "os/device/extension/android/notification/NotificationContext.h"
#include "os/device/extension/android/sensor/SensorContext.h"
#include "os/device/extension/android/simscan/SimscanContext.h"
#include "os/device/extension/desktop/tuvrik/TuvrikContext.h"
#include "os/device/extension/desktop/windows/WindowsContext.h"
#include "os/kernel/notification/NotificationDefault.h"
#include "os/kernel/notification/NotificationEvent.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"

#include <cmath>

namespace {

using extensiontest::RecordingDelegate;
namespace android = os::device::extension::android;

// Runs the contexts on the android platform with their native side replaced by RecordingDelegate.
// A test makes a context, fetches its delegate with last(), then checks the recorded calls or
// sends statuses back through it.
struct AndroidContextsTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("android"));
        loadContext();
        // The context is already loaded, since the delegate map to be changed belongs to its
        // factory. The windows key serves the desktop contexts, which are made here although the
        // platform is android.
        extensiontest::useRecordingDelegates({QStringLiteral("os.device.extension.android"),
                                              QStringLiteral("os.device.extension.message.android"),
                                              QStringLiteral("os.device.extension.windows")});
    }
    // Replaces real time, so timers fire when a test calls advance() and not by waiting.
    rt::TestClock clock;
};

TEST_F(AndroidContextsTest, ThePushChannelSendsItsOptionsAsJsonAndTypesItsEvents)
{
    const auto push = rt::make<android::notification::NotificationContext>();
    // The context makes its delegate while it is being made, so the newest RecordingDelegate is
    // the one behind it. The pointer is borrowed and is good as long as the context keeps that
    // delegate.
    RecordingDelegate* native = RecordingDelegate::last();
    EXPECT_EQ(native->extension(), "os.device.extension.message");
    push->connect();
    EXPECT_EQ(native->calls.last(), "connect(null)");
    push->subscribe(QStringLiteral("vesk/demo"),
                    rt::Value(rt::PlainObject::create({{"qos", rt::Value(1)}, {"retained", rt::Value(true)}})));
    // The options reach the native side as one JSON string. The text is recorded as it stands,
    // without outer quotes, which shows that the conversion happened before the call.
    EXPECT_EQ(native->calls.last(), "subscribe(vesk/demo,{\"qos\":1,\"retained\":true})");
    push->publish(QStringLiteral("t"), rt::Value(QStringLiteral("hi")));
    // Just the start is compared, as further arguments follow the payload. The same publish()
    // picks publishText for a string and publishBinary for a ByteArray.
    EXPECT_TRUE(native->calls.last().startsWith(QStringLiteral("publishText(t,hi,")));
    push->publish(QStringLiteral("t"), rt::Value(rt::ByteArray::create("\x01")));
    EXPECT_TRUE(native->calls.last().startsWith(QStringLiteral("publishBinary(")));

    push->notify(QStringLiteral("Vesk+"), QStringLiteral("新消息"));
    // With two arguments given, the rest are filled in: 1 as the third, an empty list for the
    // defaults and "icon" last.
    EXPECT_EQ(native->calls.last(), QString::fromUtf8("notify(Vesk+,新消息,1,[],icon)"));
    const auto defaults = rt::make<os::kernel::notification::NotificationDefaults>();
    defaults->addNotificationDefault(os::kernel::notification::NotificationDefault::DEFAULT_SOUND);
    defaults->addNotificationDefault(os::kernel::notification::NotificationDefault::DEFAULT_VIBRATE);
    push->notify(QStringLiteral("a"), QStringLiteral("b"), 2, defaults);
    // The two defaults added above, sound and vibrate, arrive as the list [1,2] in the order they
    // were added.
    EXPECT_EQ(native->calls.last(), "notify(a,b,2,[1,2],icon)");

    // The native side answers with JSON text, and the context parses it, so that "client" can be
    // read as a member.
    native->answer(QStringLiteral("getConfiguration"), rt::Value(QStringLiteral("{\"client\":\"c\"}")));
    EXPECT_EQ(push->getConfiguration().get(QStringLiteral("client")).toString(), "c");

    rt::EventPtr arrived;
    push->addEventListener(QStringLiteral("notification"),
                           rt::Listener::function([&arrived](const rt::EventPtr& e) { arrived = e; }));
    // The outer "event" names the type to dispatch and the outer "data" is its payload. The
    // listener is on "notification", so the cast below checks that the event was made as a
    // NotificationEvent and not as a plain one.
    native->status(QStringLiteral("event"), QStringLiteral("{\"event\":\"notification\",\"data\":{\"data\":\"x\"}}"));
    ASSERT_TRUE(std::dynamic_pointer_cast<os::kernel::notification::NotificationEvent>(arrived));
}

TEST_F(AndroidContextsTest, ASensorReportsEveryIntervalWhileItHasARuntimeContext)
{
    const auto sensor = rt::make<android::sensor::SensorContext>();
    RecordingDelegate* native = RecordingDelegate::last();
    // Making the context is enough to start the sensor; initialize must come before startSensor.
    EXPECT_EQ(native->calls, (QStringList{"initialize", "startSensor()"}));
    int changes = 0;
    sensor->addEventListener(QStringLiteral("change"),
                             rt::Listener::function([&changes](const rt::EventPtr&) { ++changes; }));

    // Without a runtime context: no reading, and -1 without a native call.
    clock.advance(1000);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(sensor->getMaximumRange(), -1);
    EXPECT_EQ(sensor->getPower(), -1);
    EXPECT_EQ(sensor->getResolution(), -1);
    // Still the two calls from the start: the three getters answered -1 without asking the
    // delegate.
    EXPECT_EQ(native->calls.size(), 2);

    // An empty object will do as the runtime context; being set is what lets the readings begin.
    native->setExtensionContext(rt::Value(rt::PlainObject::create()));
    clock.advance(1000);
    // At one reading per 200 ms, 1000 ms give 1000 / 200 = 5.
    EXPECT_EQ(changes, 5) << "every 200 ms";
    sensor->setRequestedUpdateInterval(1000);
    clock.advance(2000);
    // The new interval adds 2000 / 1000 = 2 to the 5 before. Had the 200 ms timer kept running
    // beside the new one, it would have added ten more.
    EXPECT_EQ(changes, 7) << "one timer, at 1000 ms";

    sensor->finalize();
    // Finalizing records finalize before stopSensor(). The last two calls are compared, since the
    // getters and the interval may have added others in between.
    EXPECT_EQ(native->calls.mid(native->calls.size() - 2), (QStringList{"finalize", "stopSensor()"}));
    clock.advance(5000);
    EXPECT_EQ(changes, 7);
}

TEST_F(AndroidContextsTest, BatteryAndSimScanEventsAreDispatchedAgainTyped)
{
    const auto battery = rt::make<android::battery::BatteryContext>();
    // last() has to be read before the next context is made, because from then on it returns the
    // newer delegate.
    RecordingDelegate* batteryNative = RecordingDelegate::last();
    const auto simscan = rt::make<android::simscan::SimscanContext>();
    RecordingDelegate* simNative = RecordingDelegate::last();
    std::shared_ptr<android::battery::BatteryEvent> change;
    int scans = 0;
    battery->addEventListener(QStringLiteral("change"), rt::Listener::function([&change](const rt::EventPtr& e) {
                                  // The cast leaves the pointer null if the event came through
                                  // untyped, and the ASSERT_TRUE below then stops the test before
                                  // it is used.
                                  change = std::dynamic_pointer_cast<android::battery::BatteryEvent>(e);
                              }));
    simscan->addEventListener(QStringLiteral("scan"),
                              rt::Listener::function([&scans](const rt::EventPtr&) { ++scans; }));
    batteryNative->status(QStringLiteral("event"),
                          QStringLiteral("{\"event\":\"battery\",\"data\":{\"level\":57,\"scale\":100}}"));
    // The native side reports the scan under its long action name, while listeners hear it as
    // "scan".
    simNative->status(QStringLiteral("event"), QStringLiteral("{\"event\":\"com.sim.action.SIMSCAN\",\"data\":1}"));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->level(), 57);
    EXPECT_EQ(change->scale(), 100);
    // The report has level and scale but no voltage; the missing number reads as NaN, so it can't
    // be taken for a measured 0.
    EXPECT_TRUE(std::isnan(change->voltage())) << "a member the report lacks";
    EXPECT_EQ(scans, 1);
}

TEST_F(AndroidContextsTest, TheDesktopContextsPutTheirTypeOrLeadingNumberFirst)
{
    const auto windows = rt::make<os::device::extension::desktop::windows::WindowsContext>();
    RecordingDelegate* native = RecordingDelegate::last();
    windows->showWindow(QStringLiteral("main"));
    // The caller passes just the text; the context puts the leading number in front, 1 for
    // showWindow and 2 for getProcessId.
    EXPECT_EQ(native->calls.last(), "showWindow(1,main)");
    windows->getProcessId(QStringLiteral("p"));
    EXPECT_EQ(native->calls.last(), "getProcessId(2,p)");
    windows->invoke(QStringLiteral("f"), os::device::extension::DesktopNativeExtensionContext::STRING);
    // The context's type comes first, then the function name, the return type and two empty lists
    // for the arguments that were left out.
    EXPECT_EQ(native->calls.last(), "invoke(windows,f,14,[],[])");
    const auto reader = rt::make<os::device::extension::desktop::tuvrik::TuvrikContext>();
    // The reader has a delegate of its own, so the variable is pointed at it before answers are
    // scripted; an answer set on the windows delegate would not reach this context.
    native = RecordingDelegate::last();
    native->answer(QStringLiteral("ykt_closedevice"), rt::Value(QStringLiteral("0")));
    EXPECT_EQ(reader->ykt_closedevice(), "0");
    reader->load(3);
    EXPECT_EQ(native->calls.last(), "load(tuvrik,3)");
}

} // namespace
