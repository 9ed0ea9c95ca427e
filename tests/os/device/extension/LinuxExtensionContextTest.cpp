// What the Linux delegates answer: the battery from sysfs, a fault for what
// Linux has not, and the installation's id.
#include "os/device/extension/LinuxExtensionContext.h"

#include "ExtensionTestSupport.h"
#include "os/device/extension/android/battery/BatteryContext.h"
#include "os/device/extension/android/battery/BatteryEvent.h"
#include "os/device/extension/android/vibrator/VibratorContext.h"
#include "os/device/extension/system/DesktopExtensionContext.h"
#include "rt/events/DataEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/SharedObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using os::device::extension::LinuxExtensionContext;
namespace android = os::device::extension::android;

// Points the Linux delegates at a temporary directory in place of the real sysfs, so that the
// machine's own battery has no part in the results. Each test writes the files it needs and
// collects the events it hears in `events`.
struct LinuxExtensionContextTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("linux"));
        loadContext();
        // Has to be set before a test asks for the battery context, which reads from this root.
        LinuxExtensionContext::setPowerSupplyRoot(sysfs.path());
    }
    void TearDown() override
    {
        // The root and the machine id files are static settings and would outlast this test, so
        // both are put back before the base fixture is torn down.
        LinuxExtensionContext::setPowerSupplyRoot(QString());
        os::device::extension::system::DesktopExtensionContext::setMachineIdFiles({});
        DeviceTest::TearDown();
    }
    void write(const QString& path, const QByteArray& content)
    {
        // sysfs has one directory per supply, so the parent of a path such as "BAT0/type" is made
        // first. Opening with WriteOnly empties an existing file, so writing again replaces the
        // old value.
        QDir().mkpath(QFileInfo(sysfs.filePath(path)).absolutePath());
        QFile file(sysfs.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    rt::Listener recorder()
    {
        // One recorder can be added for several event types; the events are kept in the order they
        // arrive.
        return rt::Listener::function([this](const rt::EventPtr& e) { events.append(e); });
    }
    rt::TestClock clock;
    QTemporaryDir sysfs;
    QList<rt::EventPtr> events;
};

TEST_F(LinuxExtensionContextTest, TheBatteryIsReadFromSysfsAndPolledEveryMinute)
{
    // A mains supply is listed beside the battery, so the reader has to choose by the type file
    // and not take the first directory. The values end in a newline, as sysfs gives them.
    write(QStringLiteral("AC/type"), "Mains\n");
    write(QStringLiteral("BAT0/type"), "Battery\n");
    write(QStringLiteral("BAT0/capacity"), "57\n");
    write(QStringLiteral("BAT0/voltage_now"), "3800000\n");
    write(QStringLiteral("BAT0/temp"), "291\n");
    const auto battery = os::kernel::Kernel::extensionManager()->getContext(QStringLiteral("battery"));
    ASSERT_TRUE(std::dynamic_pointer_cast<android::battery::BatteryContext>(battery));
    battery->addEventListener(QStringLiteral("change"), recorder());
    battery->addEventListener(QStringLiteral("fault"), recorder());
    // The first reading comes on a later turn, which leaves time to add listeners after
    // getContext() returns.
    clock.runPending();
    ASSERT_EQ(events.size(), 1);
    const auto first = std::dynamic_pointer_cast<android::battery::BatteryEvent>(events[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level(), 57);
    EXPECT_EQ(first->scale(), 100);
    // sysfs gives microvolts and the event millivolts: 3800000 / 1000 = 3800. The temperature,
    // 291, is passed on as it stands.
    EXPECT_EQ(first->voltage(), 3800);
    EXPECT_EQ(first->temperature(), 291);

    clock.advance(LinuxExtensionContext::BATTERY_POLL_MS);
    EXPECT_EQ(events.size(), 1) << "no change, no event";
    write(QStringLiteral("BAT0/capacity"), "56\n");
    // One millisecond short of the next poll the new capacity has not been noticed; the last
    // millisecond brings the event, so the change is found by polling.
    clock.advance(LinuxExtensionContext::BATTERY_POLL_MS - 1);
    EXPECT_EQ(events.size(), 1);
    clock.advance(1);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(std::static_pointer_cast<android::battery::BatteryEvent>(events[1])->level(), 56);
}

TEST_F(LinuxExtensionContextTest, WithoutABatteryOneFault)
{
    write(QStringLiteral("AC/type"), "Mains\n");
    const auto battery = os::kernel::Kernel::extensionManager()->getContext(QStringLiteral("battery"));
    battery->addEventListener(QStringLiteral("change"), recorder());
    battery->addEventListener(QStringLiteral("fault"), recorder());
    clock.runPending();
    // Three more polls pass without a battery, and the count below must stay at one: the fault is
    // not repeated.
    clock.advance(3 * LinuxExtensionContext::BATTERY_POLL_MS);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]->type(), "fault");
}

TEST_F(LinuxExtensionContextTest, WhatLinuxHasNotAnswersNothingAndFaultsATurnLater)
{
    const auto vibrator = std::dynamic_pointer_cast<android::vibrator::VibratorContext>(
        os::kernel::Kernel::extensionManager()->getContext(QStringLiteral("vibrator")));
    ASSERT_TRUE(vibrator);
    vibrator->addEventListener(QStringLiteral("fault"), recorder());
    vibrator->vibrate(10);
    // Nothing is heard during the call itself; the fault is queued for the next turn, so callers
    // must not expect it before vibrate() returns.
    EXPECT_TRUE(events.isEmpty());
    clock.runPending();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(std::static_pointer_cast<rt::DataEvent>(events[0])->data().get(QStringLiteral("level")).toString(),
              "vibrate: no vibrator on Linux");
    EXPECT_FALSE(vibrator->isSupported());
}

TEST_F(LinuxExtensionContextTest, TheUdidIsStablePerAppNeverTheMachineIdAndAKeptOneWins)
{
    QTemporaryDir ids;
    const QString machineFile = QDir(ids.path()).filePath(QStringLiteral("machine-id"));
    QFile machine(machineFile);
    ASSERT_TRUE(machine.open(QIODevice::WriteOnly));
    machine.write("0123456789abcdef0123456789abcdef\n");
    machine.close();
    using os::device::extension::system::DesktopExtensionContext;
    // The first file doesn't exist, so the id has to come from the second: the list is tried in
    // order.
    DesktopExtensionContext::setMachineIdFiles({QDir(ids.path()).filePath(QStringLiteral("missing")), machineFile});

    // Resetting the singletons and loading the context again stands for a restart of the program,
    // so the id is either read back from storage or worked out anew.
    const auto udid = [this] {
        rt::Singletons::resetAll();
        loadContext();
        return os::kernel::Kernel::extensionManager()->systemContext()->getUdid();
    };
    // Clears the kept id and flushes, because otherwise the next udid() would find it in storage
    // and show nothing about how an id is made.
    const auto forget = [] {
        rt::SharedObject::getLocal(QStringLiteral("device"))->data()->set(QStringLiteral("udid"), rt::Value());
        rt::SharedObject::getLocal(QStringLiteral("device"))->flush();
    };
    const QString first = udid();
    EXPECT_EQ(first.size(), 64);
    // Looks for half of the machine id, since that pattern is written twice in the file; even a
    // part of it must not show up in the result.
    EXPECT_FALSE(first.contains(QStringLiteral("0123456789abcdef")));
    forget();
    EXPECT_EQ(udid(), first) << "the same machine and app, the same id";

    forget();
    const QString name = QCoreApplication::applicationName();
    // The application name is part of what the id is made from. It is global to the process, so it
    // is put back as soon as the id has been read.
    QCoreApplication::setApplicationName(QStringLiteral("another-app"));
    const QString other = udid();
    QCoreApplication::setApplicationName(name);
    EXPECT_NE(other, first) << "another app, another id";

    // A kept id stays, whatever the machine says.
    rt::SharedObject::getLocal(QStringLiteral("device"))->data()->set(QStringLiteral("udid"), rt::Value("kept-1"));
    rt::SharedObject::getLocal(QStringLiteral("device"))->flush();
    EXPECT_EQ(udid(), "kept-1");

    // No machine id: a random one, kept alike.
    forget();
    DesktopExtensionContext::setMachineIdFiles({QDir(ids.path()).filePath(QStringLiteral("missing"))});
    const QString random = udid();
    EXPECT_EQ(random.size(), 64);
    // With no machine id there is nothing to derive from, so the id differs from the first. The
    // next line restarts without forgetting, so equality there can only come from the stored
    // value.
    EXPECT_NE(random, first);
    EXPECT_EQ(udid(), random);
}

} // namespace
