/*
 * Checks how the kernel's Runtime singleton, its application context and the managers made from
 * that context depend on each other. A test picks a platform where that matters, loads a context,
 * and then asks either the Runtime or the static Kernel accessors, which answer from the same
 * singleton. Platform managers come out of the context's managerFactory, so they need a loaded
 * context, whereas the event and object managers do not. Other tests cover the factory tables of
 * the built-in context, the context's own loading and change events, and injection into annotated
 * members. The error types matter throughout: a missing definition, a class that is not registered
 * and an unlisted name each fail in their own way.
 */
#include "os/kernel/lang/Runtime.h"

#include "../KernelDoubles.h"
#include "../KernelTestSupport.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/lang/EventManager.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/ObjectManager.h"
#include "os/kernel/lang/UnsupportedError.h"
#include "os/kernel/net/NetworkManager.h"
#include "os/kernel/system/IProcessManager.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/ioc/ObjectDefinitionNotFoundError.h"
#include "rt/log/LogCapture.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

using os::kernel::Kernel;
using os::kernel::lang::ApplicationContext;
using os::kernel::lang::Factory;
using os::kernel::lang::Runtime;
using rt::ioc::ObjectDefinitionNotFoundError;

struct RuntimeTest : kerneltest::KernelTest {
    // The base set-up runs first and the doubles are registered on top of it. The counter is
    // static and outlives a test, so it is set back to 0 here; otherwise the check for exactly one
    // construction would depend on test order.
    void SetUp() override
    {
        KernelTest::SetUp();
        kerneltest::registerDoubles();
        kerneltest::FakeExtensionManager::made = 0;
    }
};

TEST_F(RuntimeTest, IsOneInstanceAndRefusesASecond)
{
    const auto runtime = Runtime::getInstance();
    EXPECT_EQ(Runtime::getInstance(), runtime);
    EXPECT_EQ(Kernel::runtime(), runtime);
    // A try block is used instead of EXPECT_THROW so that the message can be compared as well. The
    // failed construction must also leave the existing instance in place, which is checked after
    // it.
    try {
        rt::make<Runtime>();
        FAIL() << "a second Runtime was made";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Runtime must be singleton instance."));
    }
    EXPECT_EQ(Runtime::getInstance(), runtime);

    // One made from outside before the first getInstance() is the singleton.
    rt::Singletons::resetAll();
    // With the singletons reset no instance exists, so direct construction is accepted and the new
    // object registers itself. A later getInstance() then returns that object and does not make
    // another.
    const auto outside = rt::make<Runtime>();
    EXPECT_EQ(Runtime::getInstance(), outside);
}

TEST_F(RuntimeTest, PlatformManagersCannotBeHadBeforeTheContextCompletes)
{
    runOn(kerneltest::platform("android"));
    // Reading the context builds it; nothing has loaded it yet.
    ASSERT_TRUE(Kernel::applicationContext());
    // Built but not loaded, the context has no definitions yet, so the lookup itself fails. After
    // loading, the same calls fail differently, with ClassNotFoundError, when the class behind the
    // name is not registered.
    EXPECT_THROW(Kernel::extensionManager(), ObjectDefinitionNotFoundError);
    EXPECT_THROW(Kernel::networkManager(), ObjectDefinitionNotFoundError);
    EXPECT_THROW(Kernel::objectManager()->getObject(QStringLiteral("objectFactory")), ObjectDefinitionNotFoundError);
    // The kernel's own managers need no context.
    EXPECT_EQ(Kernel::eventManager(), os::kernel::lang::EventManager::getInstance());
    EXPECT_EQ(Kernel::objectManager(), os::kernel::lang::ObjectManager::getInstance());
}

TEST_F(RuntimeTest, ClassesNamedByTheCompiledInContextButNotDefinedFailAsNotFound)
{
    loadContext();
    const auto runtime = Runtime::getInstance();
    // The managerFactory table names a class for each of these four, but none of those classes is
    // registered in this test. Creation must raise and not quietly return null.
    for (const char* name : {"extensionManager", "processManager", "windowManager", "networkManager"})
        EXPECT_THROW(runtime->createManager(QString::fromLatin1(name)), rt::ClassNotFoundError) << name;
    try {
        Kernel::extensionManager();
        FAIL() << "an extension manager was made";
    } catch (const rt::ClassNotFoundError& e) {
        // The error carries the class name exactly as the table spells it, with dots, which shows
        // the name came from the loaded context.
        EXPECT_EQ(e.className(), QStringLiteral("os.device.extension.NativeExtensionManager"));
    }
    // Desktop (this machine's host kind) goes through the platform too.
    EXPECT_THROW(Kernel::networkManager(), rt::ClassNotFoundError);
    // A name with no table entry gives null, not an error. Callers can thus tell "not offered"
    // from "offered, but its class cannot be found".
    EXPECT_TRUE(runtime->createManager(QStringLiteral("noSuchManager")).isNull());
}

TEST_F(RuntimeTest, PlatformManagersAreMadeOnceAndKeptOnceNonEmpty)
{
    // The platform is chosen before any manager is asked for, because the choice decides where the
    // network manager comes from: the context's factory here, the kernel's own class under the web
    // profile.
    runOn(kerneltest::platform("android"));
    loadContext(kerneltest::kDoubles);
    const auto runtime = Runtime::getInstance();

    const auto network = runtime->networkManager();
    EXPECT_TRUE(std::dynamic_pointer_cast<kerneltest::FakeNetworkManager>(network));
    EXPECT_EQ(runtime->networkManager(), network);
    EXPECT_NE(network, os::kernel::net::NetworkManager::getInstance());
    EXPECT_EQ(network->network().toString(), QStringLiteral("any"));
    // Every createManager makes a new one; the getter keeps the first.
    const rt::Value second = runtime->createManager(QStringLiteral("networkManager"));
    // Both objects are alive while they are compared, one in the variable and one in the
    // temporary, so different addresses do mean different objects.
    EXPECT_NE(second.objectPtr(), runtime->createManager(QStringLiteral("networkManager")).objectPtr());
    EXPECT_NE(second.as<os::kernel::net::INetworkManager>(), network);

    EXPECT_EQ(Kernel::extensionManager(), Kernel::extensionManager());
    // Two calls of the getter led to one construction, since the first result was kept.
    EXPECT_EQ(kerneltest::FakeExtensionManager::made, 1);
    // An object that is no process manager is not kept.
    EXPECT_FALSE(Kernel::processManager());
}

TEST_F(RuntimeTest, AManagerThatTheFactoryDoesNotListIsAskedForAgain)
{
    // The factory is loaded without an entry for the extension manager, so the first request comes
    // back empty. That empty answer must not be remembered, or the request after the table changes
    // would still fail.
    loadContext(kerneltest::managerFactoryDefinition(QString()));
    EXPECT_FALSE(Kernel::extensionManager());
    const auto factory = Kernel::applicationContext()->getObject(QStringLiteral("managerFactory")).as<Factory>();
    // The table returned by types() is the live one: an entry added after loading is used by the
    // very next request.
    factory->types().as<rt::Dictionary>()->set(QStringLiteral("extensionManager"),
                                               QStringLiteral("test.kernel.FakeExtensionManager"));
    EXPECT_TRUE(Kernel::extensionManager());
}

TEST_F(RuntimeTest, TheWebProfileUsesTheKernelNetworkManager)
{
    // Under this profile the kernel's NetworkManager singleton is returned directly. No context is
    // loaded in this test, and on another platform that would raise an error instead.
    runOn(kerneltest::webPlatform());
    // No context is needed for it.
    EXPECT_EQ(Kernel::networkManager(), os::kernel::net::NetworkManager::getInstance());
    EXPECT_EQ(Kernel::networkManager()->network().toString(), QStringLiteral("any"));
}

TEST_F(RuntimeTest, AContextSetFromOutsideReplacesTheKernelOne)
{
    // This is the general context class, not the kernel's ApplicationContext. The Runtime hands it
    // back as it was given, but the Kernel accessor answers null for it, and the object manager,
    // which needs a kernel context, raises a TypeError.
    auto other = rt::make<rt::ioc::XmlApplicationContext>();
    Runtime::getInstance()->setApplicationContext(other);
    EXPECT_EQ(Runtime::getInstance()->applicationContext(), other);
    // Core answers only a kernel context.
    EXPECT_FALSE(Kernel::applicationContext());
    EXPECT_THROW(Kernel::objectManager()->getObject(QStringLiteral("x")), rt::TypeError);
}

TEST_F(RuntimeTest, TheCompiledInContextDefinesTheKernelFactories)
{
    const auto context = loadContext();
    // The comparison is between lists, so the order counts too: the names must come back in the
    // order in which the context defines them.
    const QStringList factories{QStringLiteral("managerFactory"),
                                QStringLiteral("actionFactory"),
                                QStringLiteral("extensionContextFactory"),
                                QStringLiteral("notificationFactory"),
                                QStringLiteral("serviceObjectFactory"),
                                QStringLiteral("objectFactory"),
                                QStringLiteral("typeFactory"),
                                QStringLiteral("processAdapterFactory")};
    EXPECT_EQ(context->getObjectNamesForType(Factory::staticClass()), factories);

    // Fetches a factory by id and returns its table of type names. Only the entries are read, so
    // these checks pass even though the classes they name are not registered.
    const auto table = [&](const char* id) {
        return context->getObject(QString::fromLatin1(id)).as<Factory>()->types().as<rt::Dictionary>();
    };
    // The sizes are exact. Adding or removing an entry in the built-in context means changing the
    // number here as well.
    EXPECT_EQ(table("managerFactory")->size(), 6);
    EXPECT_EQ(table("managerFactory")->get(QStringLiteral("moduleManager")).toString(),
              QStringLiteral("os.device.module.DeviceModuleManager"));
    // The keys join an extension's id and a platform suffix, such as "os.device.extension.ngn" and
    // "mac". Several keys may map to one class.
    const auto contexts = table("extensionContextFactory");
    EXPECT_EQ(contexts->size(), 21);
    EXPECT_EQ(contexts->get(QStringLiteral("os.device.extension.ngn.mac")).toString(),
              QStringLiteral("os.device.extension.ngn.DesktopExtensionContext"));
    // A Linux desktop is served as the other desktops are.
    EXPECT_EQ(contexts->get(QStringLiteral("os.device.extension.system.linux")).toString(),
              QStringLiteral("os.device.extension.system.DesktopExtensionContext"));
    // The contexts Linux has no native side for share its own delegate.
    for (const char* key : {"os.device.extension.linux", "os.device.extension.message.linux",
                            "os.device.extension.sns.linux", "os.device.extension.ngn.linux"})
        EXPECT_EQ(contexts->get(QString::fromLatin1(key)).toString(),
                  QStringLiteral("os.device.extension.LinuxExtensionContext"))
            << key;
    EXPECT_TRUE(table("objectFactory")->size() == 0 && table("typeFactory")->size() == 0);

    const auto notifiers = context->getObject(QStringLiteral("notificationFactory")).as<Factory>();
    // Three outcomes from one factory: "android" leads to a class that is not registered and
    // raises, while "linux" and a null key produce null without an error.
    EXPECT_THROW(notifiers->create({QStringLiteral("android")}), rt::ClassNotFoundError);
    EXPECT_TRUE(notifiers->create({QStringLiteral("linux")}).isNull());
    EXPECT_TRUE(notifiers->create({rt::Value::null()}).isNull());

    // The object manager must use the very factory the context holds, not an equal copy; entries
    // added to one would otherwise be missing from the other.
    EXPECT_EQ(os::kernel::lang::ObjectManager::getInstance()->objectFactory(),
              context->getObject(QStringLiteral("objectFactory")).as<os::kernel::lang::IFactory>());
    EXPECT_EQ(Kernel::objectManager()->getObject(QStringLiteral("typeFactory")).objectPtr(),
              context->getObject(QStringLiteral("typeFactory")).objectPtr());
}

TEST_F(RuntimeTest, TheContextIsBuiltOnceFromItsFirstArguments)
{
    // The temporary file is removed when this object is destroyed, so it has to stay in scope
    // until the context has been loaded. Closing it flushes the text but leaves the file on disk.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(kerneltest::objects(QStringLiteral("<object id=\"only\" class=\"test.kernel.Item\"/>")).toUtf8());
    file.close();

    const auto context = ApplicationContext::getInstance(file.fileName());
    // The second path is ignored because the instance already exists. If it were used, load()
    // below would report ioError for a file that is not there.
    EXPECT_EQ(ApplicationContext::getInstance(QStringLiteral("/nonexistent.xml")), context);
    QStringList events;
    // Both listeners are added before load() so that no event is missed, and both append to one
    // list. A single "complete" therefore also proves that no ioError was raised.
    context->addEventListener(QStringLiteral("complete"),
                              rt::Listener::function([&](const rt::EventPtr& e) { events.append(e->type()); }));
    context->addEventListener(QStringLiteral("ioError"),
                              rt::Listener::function([&](const rt::EventPtr& e) { events.append(e->type()); }));
    context->load();
    EXPECT_EQ(events, QStringList{QStringLiteral("complete")});
    EXPECT_EQ(context->objectDefinitionNames(), QStringList{QStringLiteral("only")});
    // The runtime takes the one that exists.
    EXPECT_EQ(Kernel::applicationContext(), context);
}

TEST_F(RuntimeTest, ConfigAndDataAnnounceTheirChanges)
{
    const auto context = ApplicationContext::getInstance();
    EXPECT_TRUE(context->config().contains(QStringLiteral("managerFactory")));
    QStringList changed;
    // Collects the name of the changed property from each event. Setting the data to "d" twice
    // adds one entry, because the second call changes nothing; replacing the configuration adds
    // the other.
    context->addEventListener(QStringLiteral("propertyChange"), rt::Listener::function([&](const rt::EventPtr& e) {
                                  changed.append(
                                      std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString());
                              }));
    context->setData(QStringLiteral("d"));
    context->setData(QStringLiteral("d"));
    context->setConfig(kerneltest::objects(QString()));
    EXPECT_EQ(changed, (QStringList{QStringLiteral("data"), QStringLiteral("config")}));
    // The definitions were taken when the context was built.
    context->load();
    EXPECT_TRUE(context->containsObject(QStringLiteral("managerFactory")));
}

// Properties annotated for injection, by type and by name.
class Injected : public rt::Object {
    RT_OBJECT
public:
    rt::Value byType;
    rt::Value byName;
    rt::Value plain;
};

// A bare Inject annotation asks for an object of the declared type. One with an unnamed argument
// asks for the object with that id. The third field has no annotation and must be left alone.
RT_DEFINE_CLASS(Injected, "test.kernel::Injected", b)
{
    b.base<rt::Object>()
        .field("byType", &Injected::byType)
        .type(QStringLiteral("test.kernel::Gizmo"))
        .annotate(QStringLiteral("Inject"))
        .field("byName", &Injected::byName)
        .type(QStringLiteral("test.kernel::Gizmo"))
        .annotate(QStringLiteral("Inject"), {{QString(), QStringLiteral("byName")}})
        .field("plain", &Injected::plain);
}

TEST_F(RuntimeTest, TheDormantInjectionStepSetsAnnotatedProperties)
{
    // Exactly one Gizmo is defined, so the lookup by type has a single candidate. The object
    // called byName is an Item although the field declares Gizmo, which shows that a lookup by
    // name goes by the id and not by the type.
    loadContext(QStringLiteral("<object id=\"theGizmo\" class=\"test.kernel.Gizmo\"/>"
                               "<object id=\"byName\" class=\"test.kernel.Item\"/>"));
    const auto runtime = Runtime::getInstance();
    const auto target = rt::make<Injected>();
    // The capture must exist before inject() runs, as the trace lines are written during that
    // call.
    rt::LogCapture log;
    runtime->inject(target);

    const auto context = Kernel::applicationContext();
    EXPECT_EQ(target->byType.objectPtr(), context->getObject(QStringLiteral("theGizmo")).objectPtr());
    EXPECT_EQ(target->byName.objectPtr(), context->getObject(QStringLiteral("byName")).objectPtr());
    EXPECT_TRUE(target->plain.isUndefined());
    // One opening line and two lines for each of the two annotated fields make 1 + 2 * 2 = 5. The
    // checks cover the opening line and the pair for byType.
    EXPECT_EQ(log.traces().size(), 5);
    EXPECT_TRUE(log.traces().front().startsWith(QStringLiteral("Added to display list: ")));
    EXPECT_EQ(log.traces()[1], QStringLiteral("Found Autowired property: byType"));
    EXPECT_TRUE(log.traces()[2].startsWith(QStringLiteral("Autowiring: byType in ")));
}

TEST(UnsupportedErrorTest, NamesItselfUnlessToldOtherwise)
{
    // Without arguments the message falls back to the error's own name and the id to 0; the id is
    // the second argument.
    const os::kernel::lang::UnsupportedError plain;
    EXPECT_EQ(plain.message(), QStringLiteral("UnsupportedError"));
    EXPECT_EQ(plain.errorID(), 0);
    EXPECT_EQ(os::kernel::lang::UnsupportedError(QStringLiteral("addAction"), 7).errorID(), 7);
}

} // namespace
