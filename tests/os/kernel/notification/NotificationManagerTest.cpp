/*
 * Checks how the notification manager gets its notifier, and the small types that travel with a
 * notification. A context given as XML names a counting factory and the notifier class for each
 * system. The test then sets the system and reads the notifier, and the factory's counter shows
 * whether that read asked the factory or used a kept object. The remaining tests need no context:
 * they cover the list of defaults, the default arguments of a local notification, and the event
 * that carries a message.
 */
#include "os/kernel/notification/NotificationManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/notification/NotificationDefaults.h"
#include "os/kernel/notification/NotificationEvent.h"
#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"
#include "rt/core/PlainObject.h"

namespace {

using os::kernel::core::Core;
using os::kernel::notification::INotifier;
using os::kernel::notification::NotificationDefault;
using os::kernel::notification::NotificationDefaults;
using os::kernel::notification::NotificationDefaultsPtr;
using os::kernel::notification::NotificationEvent;
using os::kernel::notification::NotificationManager;

// A notifier that records the local notification it was asked to show.
class FakeNotifier : public rt::EventDispatcher, public INotifier {
    RT_OBJECT
public:
    rt::Value getConfiguration() override { return rt::Value::null(); }
    bool setConfiguration(const rt::Value& = rt::Value::null()) override { return true; }
    bool connect(const rt::Value& = rt::Value::null()) override { return true; }
    bool disconnect(const rt::Value& = rt::Value::null()) override { return true; }
    bool publish(const QString&, const rt::Value&, const rt::Value& = rt::Value::null()) override { return true; }
    bool subscribe(const QString&, const rt::Value& = rt::Value::null()) override { return true; }
    bool unsubscribe(const QString&, const rt::Value& = rt::Value::null()) override { return true; }
    void notify(const QString& title, const QString& message, std::uint32_t count = 1,
                const NotificationDefaultsPtr& defaults = nullptr,
                const QString& icon = QStringLiteral("icon")) override
    {
        // The values are assigned by position, so their order must follow the fields of Shown.
        shown = {title, message, count, defaults, icon};
    }

    // Holds the arguments of the latest notify() call, each call replacing the whole record. The
    // count starts at 0, so a 1 read by a test must have come from a call.
    struct Shown {
        QString title;
        QString message;
        std::uint32_t count = 0;
        NotificationDefaultsPtr defaults;
        QString icon;
    } shown;
};

// The context below writes this name with a dot before the class where the definition has two
// colons. Renaming the class means changing both.
RT_DEFINE_CLASS(FakeNotifier, "test.notification::FakeNotifier", b)
{
    b.base<rt::EventDispatcher>().implements<INotifier>();
}

// The context's factory, counting how often it is asked.
class CountingFactory : public os::kernel::lang::Factory {
    RT_OBJECT
public:
    // Static because the factory object is made from the context, and the tests hold no pointer to
    // it from which to read a count.
    static inline int asked = 0;
    rt::Value create(const rt::ValueList& args = {}) override
    {
        // Counted before the base class does its work, so a request that yields no notifier counts
        // too.
        ++asked;
        return Factory::create(args);
    }
};

RT_DEFINE_CLASS(CountingFactory, "test.notification::CountingFactory", b)
{
    b.base<os::kernel::lang::Factory>();
}

// The dictionary maps a system to its notifier class. Only "android" has an entry, so on another
// system this factory gives an empty result.
const QString kFakeNotifiers = QStringLiteral(
    "<object id=\"notificationFactory\" class=\"test.notification.CountingFactory\"><property name=\"types\">"
    "<dictionary><entry key=\"android\" value=\"test.notification.FakeNotifier\"/></dictionary></property></object>");

struct NotificationManagerTest : kerneltest::KernelTest {
    void SetUp() override
    {
        KernelTest::SetUp();
        // The context refers to both classes by name only, so they are registered before a test
        // loads it.
        rt::registerClasses<FakeNotifier, CountingFactory>();
        // The counter outlives each test, and without this reset the exact counts expected below
        // would depend on which tests ran earlier.
        CountingFactory::asked = 0;
    }
};

TEST_F(NotificationManagerTest, TheFacadesHandOutTheOneManager)
{
    const auto manager = NotificationManager::getInstance();
    EXPECT_EQ(Core::runtime()->notificationManager(), manager);
    EXPECT_EQ(Core::notificationManager(), manager);
    EXPECT_EQ(os::kernel::Kernel::notificationManager(), manager);
}

TEST_F(NotificationManagerTest, TheNotifierOfTheSystemIsMadeOnceAndKept)
{
    loadContext(kFakeNotifiers);
    // The system is chosen before the first notifier() call, because that call is the one that
    // asks the factory.
    Core::setOs(Core::ANDROID);
    const auto manager = NotificationManager::getInstance();
    const auto notifier = manager->notifier();
    ASSERT_TRUE(std::dynamic_pointer_cast<FakeNotifier>(notifier));
    EXPECT_EQ(manager->notifier(), notifier);
    // Two reads have made one request. The count is checked before createNotifier() is called,
    // since that makes a further notifier.
    EXPECT_EQ(CountingFactory::asked, 1);
    EXPECT_NE(manager->createNotifier(), notifier) << "a new one at every creation";

    const auto other = rt::make<FakeNotifier>();
    manager->setNotifier(other);
    EXPECT_EQ(manager->notifier(), other);
}

TEST_F(NotificationManagerTest, WhereTheFactoryNamesNoneEveryReadAsksAgain)
{
    loadContext(kFakeNotifiers);
    Core::setOs(Core::WINDOWS);
    const auto manager = NotificationManager::getInstance();
    // An empty result is not kept, so two reads make two requests. A notifier that was found, by
    // contrast, is asked for once.
    EXPECT_FALSE(manager->notifier());
    EXPECT_FALSE(manager->notifier());
    EXPECT_EQ(CountingFactory::asked, 2);
}

TEST_F(NotificationManagerTest, TheCompiledInContextNamesNoNotifierOnLinux)
{
    loadContext();
    Core::setOs(Core::LINUX);
    EXPECT_FALSE(NotificationManager::getInstance()->notifier());
    // Android and iOS name platform classes that this program does not hold.
    Core::setOs(Core::ANDROID);
    // The empty result on Linux was not kept, so the same manager asks again after the switch. A
    // class that is named but not registered raises an error and is not treated as "no notifier".
    EXPECT_THROW(NotificationManager::getInstance()->notifier(), rt::ClassNotFoundError);
}

TEST_F(NotificationManagerTest, DefaultsKeepTheirOrderOnceEachAndStopAtAll)
{
    const auto& sound = NotificationDefault::DEFAULT_SOUND;
    const auto& vibrate = NotificationDefault::DEFAULT_VIBRATE;
    const auto& lights = NotificationDefault::DEFAULT_LIGHTS;
    const auto& all = NotificationDefault::DEFAULT_ALL;
    // Each case pairs the defaults added with the values expected. In the fourth, lights gives 4
    // and all gives -1; after that the list is closed, so sound and the second all are ignored and
    // {4, -1} remains. What was added before all stays.
    const std::vector<std::pair<std::vector<os::kernel::notification::NotificationDefaultPtr>, QList<int>>> cases = {
        {{sound, sound, vibrate}, {1, 2}},
        {{all, lights}, {-1}},
        {{lights, all}, {4, -1}},
        {{lights, all, sound, all}, {4, -1}},
        {{}, {}},
    };
    for (const auto& [added, values] : cases) {
        NotificationDefaults defaults;
        for (const auto& notificationDefault : added)
            defaults.addNotificationDefault(notificationDefault);
        EXPECT_EQ(defaults.defaultValues(), values);
    }
    // Identity, not value: another default of value 1 is another member.
    NotificationDefaults defaults;
    defaults.addNotificationDefault(sound);
    defaults.addNotificationDefault(std::make_shared<const NotificationDefault>(1));
    EXPECT_EQ(defaults.defaultValues(), QList<int>({1, 1}));
}

TEST_F(NotificationManagerTest, ALocalNotificationWithTitleAndTextOnly)
{
    const auto notifier = rt::make<FakeNotifier>();
    // C++ takes default arguments from the static type of the call. The cast therefore tests the
    // defaults declared by INotifier, not those repeated in the fake.
    static_cast<INotifier&>(*notifier).notify("Vesk+", "新消息");
    EXPECT_EQ(notifier->shown.title, "Vesk+");
    EXPECT_EQ(notifier->shown.message, "新消息");
    EXPECT_EQ(notifier->shown.count, 1u);
    EXPECT_FALSE(notifier->shown.defaults);
    EXPECT_EQ(notifier->shown.icon, "icon");
}

TEST_F(NotificationManagerTest, AMessageArrivesAsANotificationEvent)
{
    const auto message = rt::PlainObject::create({{"data", "hello"}});
    const auto event = rt::makeEvent<NotificationEvent>(NotificationEvent::NOTIFICATION, rt::Value(message));
    EXPECT_EQ(event->type(), "notification");
    EXPECT_EQ(event->data().get("data").toString(), "hello");
    EXPECT_TRUE(event->context().isNull());
    EXPECT_FALSE(event->bubbles());
    // The cast proves that clone() keeps the event's own class and does not fall back to a plain
    // event.
    const auto copy = std::dynamic_pointer_cast<NotificationEvent>(event->clone());
    ASSERT_TRUE(copy);
    // The clone is shallow: both events point to the same message object, so a change to that
    // object shows in both.
    EXPECT_EQ(copy->data().objectPtr(), message.get());
}

} // namespace
