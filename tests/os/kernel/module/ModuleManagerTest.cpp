// Loading an object out of modules behind an action.

#include "os/kernel/module/ModuleManager.h"

#include "ModuleTestSupport.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/KernelDoubles.h"
#include "rt/core/Class.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace moduletest {

// The device layer's manager, as the application context names it.
class PlatformModuleManager : public os::kernel::module::ModuleManager {
    // The last test loads this class by its registered name, so the macro here and the definition
    // below have to stay together.
    RT_OBJECT
};

RT_DEFINE_CLASS(PlatformModuleManager, "test.module::PlatformModuleManager", b)
{
    // The test casts the created manager back to this class and compares it with what the kernel
    // hands out, so it has to count as a ModuleManager.
    b.base<os::kernel::module::ModuleManager>();
}

namespace {

using os::kernel::action::IActionPtr;
using os::kernel::module::ModuleManager;

// What an action answered, counted.
struct Answer {
    // These are counters and not flags, so an action that answers twice shows up as 2 and fails
    // the checks for 1.
    int results = 0;
    int faults = 0;
    rt::Value result;
    rt::Value fault;
    bool answered() const { return results + faults > 0; }
};

std::shared_ptr<Answer> listen(const IActionPtr& action)
{
    // The answer is shared between the caller and both listeners, so it stays valid after listen()
    // returns, whichever side lets go last.
    auto answer = std::make_shared<Answer>();
    // The action holds these listeners, so a strong pointer captured in them would make the action
    // keep itself alive.
    const std::weak_ptr<os::kernel::action::IAction> weak = action;
    action->addCommandListener(rt::Listener::function([answer, weak](const rt::EventPtr&) {
                                   ++answer->results;
                                   answer->result = weak.lock()->result();
                               }),
                               rt::Listener::function([answer, weak](const rt::EventPtr&) {
                                   ++answer->faults;
                                   answer->fault = weak.lock()->fault();
                               }));
    return answer;
}

struct ModuleManagerTest : ModuleTest {
    void SetUp() override
    {
        ModuleTest::SetUp();
        files.serve("/m/news.module", "module bytes");
        files.serve("/m/plain.module", "module bytes");
    }
    // Runs one request to its end. When the wait runs out, the check here fails but the answer is
    // still returned with both counts at 0, which is why callers assert results or faults before
    // they read a value.
    std::shared_ptr<Answer> load(const QString& id, const QString& type)
    {
        const auto answer = listen(ModuleManager::getInstance()->loadObject(id, type));
        EXPECT_TRUE(waitUntil([&] { return answer->answered(); })) << id.toStdString();
        return answer;
    }
    QByteArrayList requestLines() const
    {
        // Only method and path go into a line. The body is left out because the descriptor request
        // carries a random number in it.
        QByteArrayList lines;
        for (const auto& r : files.requests)
            lines.append(r.method + ' ' + r.path);
        return lines;
    }
};

TEST_F(ModuleManagerTest, ReadsTheDescriptorLoadsItsModulesInOrderAndMakesTheType)
{
    // Each entry gives id, name, install path and resource path. The two modules differ in kind:
    // the first makes an IModule, the second a plain object.
    files.serve("/views/news.xml", descriptor({{"news", "News", "pkg/news.module", "/m/news.module"},
                                               {"plain", "Plain", "", "/m/plain.module"}}));
    rt::LogCapture log;
    const auto answer = load("/views/news", "test/module/NewsView");

    ASSERT_EQ(answer->results, 1) << answer->fault.toString().toStdString();
    EXPECT_TRUE(answer->result.is<NewsView>());
    // The order matters here: the descriptor is posted first, then the module files are fetched
    // one after the other in descriptor order.
    EXPECT_EQ(requestLines(), (QByteArrayList{"POST /views/news.xml", "GET /m/news.module", "GET /m/plain.module"}));
    const QByteArray body = files.requests[0].body;
    ASSERT_TRUE(body.startsWith("cacheKiller=")) << body.toStdString();
    bool whole = false;
    // The prefix "cacheKiller=" is 12 characters long, so a body of "cacheKiller=4711" leaves
    // "4711". The flag turns false when anything but a whole number follows, which a plain 0 from
    // toInt would hide.
    const int killer = body.mid(12).toInt(&whole);
    EXPECT_TRUE(whole && killer >= 0 && killer < 100000) << body.toStdString();

    // Lists are kept under the full descriptor address, with server and ".xml", not under the id
    // that was passed to loadObject.
    const auto list = ModuleManager::getInstance()->getModules(files.base() + "/views/news.xml");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->ready());
    EXPECT_EQ(list->keysVector(), (QStringList{"news", "plain"}));
    // NewsModule implements IModule and is found as a typed module. PlainModule does not, so it is
    // looked up through the sandboxed accessor.
    EXPECT_TRUE(list->getModule("news"));
    EXPECT_TRUE(list->getSandboxedModule("plain"));
    // The list belongs to the controller double, so its length shows that the load added one entry
    // for each of the two modules.
    EXPECT_EQ(controller->loaderList->length(), 2);
    EXPECT_TRUE(log.contains("Modules ready: moduleReadyHandler "));
    // The log names the module by its display name "News", not by its id "news".
    EXPECT_TRUE(log.contains("Module debug: ModuleChainLoader, ------ Now validating module: News"));
}

TEST_F(ModuleManagerTest, AnEmptyDescriptorStillHandsBackAClassTheProgramKnows)
{
    files.serve("/views/empty.xml", "<modules/>");
    // No module brings this class. It is already registered with the runtime, so the type lookup
    // succeeds although the list stays empty.
    const auto answer = load("/views/empty", "rt/collections/ArrayList");
    ASSERT_EQ(answer->results, 1);
    EXPECT_TRUE(answer->result.is<rt::ArrayList>());
    EXPECT_TRUE(ModuleManager::getInstance()->getModules(files.base() + "/views/empty.xml")->keysVector().isEmpty());
}

TEST_F(ModuleManagerTest, AReadyListAnswersBeforeTheActionIsReturned)
{
    files.serve("/views/news.xml", descriptor({{"news", "News", "", "/m/news.module"}}));
    const auto first = load("/views/news", "test/module/NewsView");
    // The count is taken after the first load, so the comparison at the end covers both the
    // descriptor and the module file.
    const qsizetype requests = files.requests.size();

    const IActionPtr again = ModuleManager::getInstance()->loadObject("/views/news", "test/module/NewsView");
    // The result is read without running the event loop, so it has to be there when loadObject
    // returns.
    EXPECT_TRUE(again->result().is<NewsView>());
    // The list is reused but the view is not: each of the two requests makes its own instance.
    EXPECT_NE(again->result().objectPtr(), first->result.objectPtr());
    // A listener added to an action that has already finished is still called, and within listen()
    // itself, as nothing waits here.
    const auto late = listen(again);
    EXPECT_EQ(late->results, 1);
    EXPECT_EQ(files.requests.size(), requests);
}

TEST_F(ModuleManagerTest, ListsAskedForBeforeOneIsReadyEachReadTheDescriptor)
{
    files.serve("/views/news.xml", descriptor({{"news", "News", "", "/m/news.module"}}));
    const auto first = listen(ModuleManager::getInstance()->loadObject("/views/news", "test/module/NewsView"));
    // The event loop has not run since the first call, so no reply can have arrived and no list is
    // ready yet.
    const auto second = listen(ModuleManager::getInstance()->loadObject("/views/news", "test/module/NewsView"));
    ASSERT_TRUE(waitUntil([&] { return first->answered() && second->answered(); }));
    // Both actions have answered by now, so a sum of 2 means that neither of them ended in a
    // fault.
    EXPECT_EQ(first->results + second->results, 2);
    EXPECT_EQ(files.count("/views/news.xml"), 2);
}

TEST_F(ModuleManagerTest, FormsDescriptorAddressesFromTheServerAddress)
{
    // An id gets ".xml" unless it already ends so, and the test is case-sensitive: "/views/c.XML"
    // becomes "/views/c.XML.xml". An id that is already a full address is not prefixed with the
    // server again.
    const QList<std::pair<QString, QByteArray>> cases = {
        {"/views/a", "/views/a.xml"},
        {"/views/b.xml", "/views/b.xml"},
        {"/views/c.XML", "/views/c.XML.xml"},
        {files.base() + "/other/d", "/other/d.xml"},
    };
    for (const auto& [id, path] : cases) {
        files.requests.clear();
        const auto answer = load(id, "test/module/NewsView");
        EXPECT_EQ(answer->faults, 1) << id.toStdString(); // nothing is served there
        // A single line also shows that a descriptor answered with 404 is not asked for a second
        // time.
        EXPECT_EQ(requestLines(), QByteArrayList{"POST " + path}) << id.toStdString();
    }
}

// Every way a descriptor load can end without an object answers a fault,
// and a refused descriptor loads none of its modules.
struct Failure {
    const char* name;
    QByteArray descriptor;
    const char* type;
    // A part of the expected fault text, matched with contains, so the wording around it may
    // change.
    const char* fault;
    bool refused; // the descriptor is refused: no module file is fetched
};

TEST_F(ModuleManagerTest, AnswersAFaultWhenThereIsNothingToHandBack)
{
    const QList<Failure> cases = {
        {"reply is not XML", "<html><body>oops", "test/module/NewsView", "is not XML", true},
        {"entry of another origin", descriptor({{"news", "News", "", "http://elsewhere.example/m/news.module"}}),
         "test/module/NewsView", "not served by the application server", true},
        {"install path that climbs", descriptor({{"news", "News", "../../outside", "/m/news.module"}}),
         "test/module/NewsView", "leaves the application storage", true},
        {"id with a slash", descriptor({{"../news", "News", "", "/m/news.module"}}), "test/module/NewsView",
         "is a path", true},
        {"type that names no class", descriptor({{"news", "News", "", "/m/news.module"}}), "test/module/NoSuchView",
         "No object of type \"test/module/NoSuchView\"", false},
        {"no type", descriptor({{"news", "News", "", "/m/news.module"}}), "", "No object of type", false},
    };
    int n = 0;
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses its own address, "/views/case1" and so on. Under a shared one, a list
        // made ready by an earlier case would answer without reading the new descriptor.
        const QString id = QStringLiteral("/views/case%1").arg(++n);
        files.serve(id.toUtf8() + ".xml", c.descriptor);
        files.requests.clear();
        const auto answer = load(id, QString::fromUtf8(c.type));
        ASSERT_EQ(answer->faults, 1);
        EXPECT_EQ(answer->results, 0);
        EXPECT_TRUE(answer->fault.toString().contains(QString::fromUtf8(c.fault)))
            << answer->fault.toString().toStdString();
        // The last two cases have a valid descriptor and fail only when the type is looked up,
        // after the module was fetched, so their requests are not compared.
        if (c.refused) {
            EXPECT_EQ(requestLines(), QByteArrayList{"POST " + id.toUtf8() + ".xml"});
        }
    }
}

TEST_F(ModuleManagerTest, TheSingleFilePathCachesTheModuleObject)
{
    // Off mobile the id stands for one module file and no descriptor is read: "/m/news" leads
    // straight to a GET of "/m/news.module".
    controller->mobile = false;
    const auto first = load("/m/news", QString());
    ASSERT_EQ(first->results, 1) << first->fault.toString().toStdString();
    EXPECT_TRUE(first->result.is<NewsModule>());
    EXPECT_EQ(requestLines(), QByteArrayList{"GET /m/news.module"});

    // From the cache, answered before it is returned: the module's own
    // object without a type, a new instance of a known type.
    const IActionPtr same = ModuleManager::getInstance()->loadObject("/m/news", QString());
    EXPECT_EQ(same->result().objectPtr(), first->result.objectPtr());
    // The id with and without ".module" reaches the same cached file, and the type may be written
    // with slashes or with dots.
    const IActionPtr typedA = ModuleManager::getInstance()->loadObject("/m/news.module", "test/module/NewsView");
    const IActionPtr typedB = ModuleManager::getInstance()->loadObject("/m/news", "test.module.NewsView");
    EXPECT_TRUE(typedA->result().is<NewsView>());
    EXPECT_NE(typedA->result().objectPtr(), typedB->result().objectPtr());
    // A type that names no class gives the module's object.
    const IActionPtr unknown = ModuleManager::getInstance()->loadObject("/m/news", "test/module/NoSuchView");
    EXPECT_EQ(unknown->result().objectPtr(), first->result.objectPtr());
    // Four further requests were answered since the first load, and the server still saw only that
    // one.
    EXPECT_EQ(files.requests.size(), 1);

    // Unloading the file drops its object; the next request loads it again.
    ModuleManager::getInstance()->getModule(files.base() + "/m/news.module")->unload();
    const auto reloaded = load("/m/news", QString());
    ASSERT_EQ(reloaded->results, 1);
    EXPECT_NE(reloaded->result.objectPtr(), first->result.objectPtr());
    EXPECT_EQ(files.requests.size(), 2);
}

TEST_F(ModuleManagerTest, TheSingleFilePathFaultsForAFileThatFails)
{
    controller->mobile = false;
    // This file is served, but no built-in module is registered under "/m/stranger", so it fails
    // after the download. "/m/missing" already fails with a 404.
    files.serve("/m/stranger.module", "module bytes");
    for (const char* id : {"/m/missing", "/m/stranger"}) {
        SCOPED_TRACE(id);
        const auto answer = load(QString::fromUtf8(id), QString());
        EXPECT_EQ(answer->faults, 1);
        EXPECT_EQ(answer->results, 0);
    }
}

TEST_F(ModuleManagerTest, TheRuntimeHandsOutTheKernelManagerOrThePlatformOne)
{
    runOn(kerneltest::webPlatform());
    EXPECT_EQ(os::kernel::Kernel::moduleManager(), ModuleManager::getInstance());

    runOn(kerneltest::platform("android"));
    // The class has to be registered before the context is loaded, because the context refers to
    // it by name only.
    rt::registerClasses<PlatformModuleManager>();
    loadContext(kerneltest::managerFactoryDefinition("<entry key=\"moduleManager\" "
                                                     "value=\"test.module.PlatformModuleManager\"/>"));
    const auto manager = os::kernel::core::Core::moduleManager();
    EXPECT_TRUE(std::dynamic_pointer_cast<PlatformModuleManager>(manager));
    // Core and Runtime have to give out the same instance, otherwise modules loaded through one
    // would be unknown to the other.
    EXPECT_EQ(os::kernel::lang::Runtime::getInstance()->moduleManager(), manager);
}

} // namespace
} // namespace moduletest
