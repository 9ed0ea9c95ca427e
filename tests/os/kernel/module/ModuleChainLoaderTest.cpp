// Loading the modules of a list one after another.

#include "os/kernel/module/ModuleChainLoader.h"

#include "ModuleTestSupport.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "rt/core/Class.h"
#include "rt/modules/ModuleEvent.h"

#include <gtest/gtest.h>

namespace moduletest {
namespace {

using os::kernel::module::ModuleChainLoader;
using os::kernel::module::ModuleDescription;
using os::kernel::module::ModuleDescriptionIterator;
using os::kernel::module::ModuleDescriptionPtr;
using os::kernel::module::ModuleDescriptionVector;
using os::kernel::module::ModuleLoader;
using os::kernel::module::events::DebugEvent;

// The chain's own events as lines: "debug: ...", "progress 100/100: ...",
// "error 100/100: ...", "ready"; the loaders' debug texts are left out.
struct ChainRecorder {
    // The listener keeps a raw pointer to this recorder, so the recorder must stay where it is for
    // as long as the chain can send events.
    explicit ChainRecorder(ModuleChainLoader& chain)
    {
        const auto record = rt::Listener::function([this](const rt::EventPtr& e) {
            // Debug events have to be sorted out first: the static cast below is unchecked and
            // valid for module events alone.
            if (const auto debug = std::dynamic_pointer_cast<DebugEvent>(e)) {
                // Debug texts of other sources arrive here too; the source name keeps them out of
                // the compared lines.
                if (debug->sourceFile() == u"ModuleChainLoader")
                    lines.append("debug: " + debug->message());
                return;
            }
            const auto m = std::static_pointer_cast<rt::ModuleEvent>(e);
            if (m->type() == rt::ModuleEvent::READY) {
                lines.append("ready");
                // The ready event is the one that does not bubble, so its flag is stored for a
                // test to check instead of being held to the rule below.
                readyBubbles = m->bubbles();
                return;
            }
            // Progress and error events of the chain bubble, can't be cancelled and carry no
            // module; the loaded module is to be had from the dictionary.
            EXPECT_TRUE(m->bubbles());
            EXPECT_FALSE(m->cancelable());
            EXPECT_EQ(m->module(), nullptr);
            lines.append(QStringLiteral("%1 %2/%3: %4")
                             .arg(m->type())
                             .arg(m->bytesLoaded())
                             .arg(m->bytesTotal())
                             .arg(m->errorText()));
        });
        // A single listener serves the four event types, so the lines keep the order in which the
        // events were sent across types.
        for (const QString& type :
             {rt::ModuleEvent::PROGRESS, rt::ModuleEvent::ERROR, rt::ModuleEvent::READY, DebugEvent::DEBUG_MESSAGE})
            chain.addEventListener(type, record);
    }
    // Ready comes last whether or not modules failed, which makes it the signal that tests wait
    // for.
    bool done() const { return lines.contains("ready"); }

    QStringList lines;
    // Starts as true so that a false can come from a received ready event alone.
    bool readyBubbles = true;
};

struct ModuleChainLoaderTest : ModuleTest {
    // The module's address is built from its id, so a test that wants it found serves
    // "/m/<id>.module" under the same base.
    ModuleDescriptionPtr module(const QString& id, const QString& name, bool loadToApplication = false)
    {
        return rt::make<ModuleDescription>(id, name, QString(), files.base() + "/m/" + id + ".module",
                                           loadToApplication);
    }
    // With skipErrors left at true, an error raised by a loader does not stop the chain.
    std::shared_ptr<ModuleChainLoader> chainOf(const QList<ModuleDescriptionPtr>& modules, bool skipErrors = true)
    {
        auto list = std::make_shared<ModuleDescriptionVector>(modules);
        return rt::make<ModuleChainLoader>(rt::make<ModuleDescriptionIterator>(list), skipErrors);
    }
};

TEST_F(ModuleChainLoaderTest, AnEmptyCursorIsReadyAtOnce)
{
    const auto chain = chainOf({});
    ChainRecorder recorder(*chain);
    // Nothing has to be fetched, so ready is sent inside this call and the test needs no waiting.
    chain->startLoadingModules();
    EXPECT_EQ(recorder.lines, QStringList{"ready"});
    EXPECT_FALSE(recorder.readyBubbles);
    EXPECT_TRUE(chain->getModuleDictionary()->keysVector().isEmpty());
}

// The second of three modules fails: it is not there (404), or its file is
// there but the program has no module of its id. Either way the chain
// reports the failure and goes on.
struct SecondFails {
    const char* name;
    bool served;
    // Holds "%1" where the base address of the test server goes, since that is known at run time
    // only.
    const char* error;
};

TEST_F(ModuleChainLoaderTest, SkipsAFailingModuleAndReportsEveryStepInOrder)
{
    for (const SecondFails& c : {SecondFails{"missing file", false, "Error #2032: Stream Error. URL: %1/m/gone.module"},
                                 SecondFails{"no built-in module", true,
                                             "Error #2046: The program has no module "
                                             "\"gone\" (%1/m/gone.module)."}}) {
        SCOPED_TRACE(c.name);
        // Both cases run on one fixture. Without clearing, the second would find the requests and
        // loaders of the first and count six instead of three.
        files.routes.clear();
        files.requests.clear();
        files.serve("/m/news.module", "module bytes");
        files.serve("/m/plain.module", "module bytes");
        if (c.served)
            files.serve("/m/gone.module", "module bytes");
        controller->loaderList->removeAll();

        const auto chain = chainOf({module("news", "News"), module("gone", "Gone"), module("plain", "Plain")});
        ChainRecorder recorder(*chain);
        chain->startLoadingModules();
        // Files arrive through the event loop, so the loop must run until ready is recorded; on a
        // timeout the comparisons below would make no sense.
        ASSERT_TRUE(waitUntil([&] { return recorder.done(); }));

        const QString error = QString::fromUtf8(c.error).arg(files.base());
        // A loaded module gives a validating line, a progress line and then the outcome of the
        // cast to IModule. The failing one gives its validating line and an error, with the
        // display name set directly behind the message: "gone.module" is followed by "Gone" in the
        // first case.
        EXPECT_EQ(recorder.lines, (QStringList{
                                      "debug: ------ Now validating module: News",
                                      "progress 100/100: ------ Module loaded successfully: News",
                                      "debug: Successfully cast module file to IModule",
                                      "debug: ------ Now validating module: Gone",
                                      "error 100/100: Module loading error: " + error + "Gone",
                                      "debug: ------ Now validating module: Plain",
                                      "progress 100/100: ------ Module loaded successfully: Plain",
                                      "debug: module file is not IModule",
                                      "ready",
                                  }));
        const auto dictionary = chain->getModuleDictionary();
        // The failed module leaves no row. "plain" has one, but as it is no IModule, getModule
        // answers null and getSandboxedModule has to be asked.
        EXPECT_EQ(dictionary->keysVector(), (QStringList{"news", "plain"}));
        EXPECT_NE(std::dynamic_pointer_cast<NewsModule>(dictionary->getModule("news")), nullptr);
        EXPECT_EQ(dictionary->getModule("plain"), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<PlainModule>(dictionary->getSandboxedModule("plain")), nullptr);
        // Strictly one after another, in list order; every loader is kept.
        QByteArrayList paths;
        for (const auto& r : files.requests)
            paths.append(r.method + ' ' + r.path);
        EXPECT_EQ(paths, (QByteArrayList{"GET /m/news.module", "GET /m/gone.module", "GET /m/plain.module"}));
        EXPECT_EQ(controller->loaderList->length(), 3);
    }
}

TEST_F(ModuleChainLoaderTest, AModuleWhoseObjectCannotBeMadeFails)
{
    // The file is served and arrives, so the failure comes from making the module's object. It is
    // reported like a failed load, and the chain still ends with ready.
    files.serve("/m/hollow.module", "module bytes");
    const auto chain = chainOf({module("hollow", "Hollow")});
    ChainRecorder recorder(*chain);
    chain->startLoadingModules();
    ASSERT_TRUE(waitUntil([&] { return recorder.done(); }));
    EXPECT_TRUE(recorder.lines.contains(
        "error 100/100: Module loading error: Impossible to load modules in the remote sandbox.Hollow"));
    EXPECT_TRUE(chain->getModuleDictionary()->keysVector().isEmpty());
}

TEST_F(ModuleChainLoaderTest, LeavesModulesLoadedIntoTheApplicationToSubclasses)
{
    auto loader = rt::make<ModuleLoader>();
    // With loadToApplication set, the base loader returns without a request and without entering
    // itself in the controller's list.
    loader->loadModule(module("news", "News", true));
    EXPECT_EQ(controller->loaderList->length(), 0);
    EXPECT_TRUE(files.requests.isEmpty());
}

// A loader whose loadModule raises, as the device layer's does for a module
// it cannot find.
class RaisingLoader : public ModuleLoader {
public:
    // The error leaves loadModule itself, within the call to startLoadingModules, and not as an
    // event that arrives later.
    void loadModule(const ModuleDescriptionPtr&) override { throwError(ERROR_MESSAGE_NOT_FOUND); }
};

class RaisingChain : public ModuleChainLoader {
public:
    using ModuleChainLoader::ModuleChainLoader;

protected:
    // The chain gets its loaders through this method, so replacing it is enough to make each load
    // raise.
    os::kernel::module::ModuleLoaderPtr createModuleLoader() override { return rt::make<RaisingLoader>(); }
};

TEST_F(ModuleChainLoaderTest, AnErrorRaisedByALoaderIsSkippedOrTravelsOn)
{
    // Makes a new list for each chain, so the two runs share neither cursor nor entries.
    const auto list = [&] {
        return std::make_shared<ModuleDescriptionVector>(
            QList<ModuleDescriptionPtr>{module("a", "A"), module("b", "B")});
    };
    // Raised errors are reported as 0 of 100 and without the module's name at the end, unlike the
    // 100/100 lines of loads that failed later.
    const QString errorLine = "error 0/100: ERROR: " + ModuleLoader::ERROR_MESSAGE_NOT_FOUND;

    const auto skipping = rt::make<RaisingChain>(rt::make<ModuleDescriptionIterator>(list()), true);
    ChainRecorder skipped(*skipping);
    skipping->startLoadingModules();
    // Both modules fail, so the same line appears twice, and the chain still gets to ready.
    EXPECT_EQ(skipped.lines.count(errorLine), 2);
    EXPECT_EQ(skipped.lines.last(), "ready");

    const auto stopping = rt::make<RaisingChain>(rt::make<ModuleDescriptionIterator>(list()), false);
    ChainRecorder stopped(*stopping);
    // The error event goes out first and the error then reaches the caller. Module B is not tried
    // and no ready follows.
    EXPECT_THROW(stopping->startLoadingModules(), rt::Error);
    EXPECT_EQ(stopped.lines, (QStringList{"debug: ------ Now validating module: A", errorLine}));
}

} // namespace
} // namespace moduletest
