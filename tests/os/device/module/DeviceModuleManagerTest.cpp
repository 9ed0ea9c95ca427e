/*
 * Loads sets of device modules end to end against a local HTTP server: a test publishes a list and
 * signed zip packages, starts the load and compares the recorded events with exact texts. SetUp
 * signs the program's own document with the "own" key, so packages signed with that key verify and
 * those signed with "other" do not. The helper load() is the common path; it leaves its findings
 * in events, refused, debug and ready. The lists keep growing from one load to the next, so a test
 * that loads again clears what it compares. Files in storage also stay between the loads of one
 * test, and some steps build on that.
 */
#include "os/device/module/DeviceModuleManager.h"

#include "SignedPackageSupport.h"
#include "devserver/DevServer.h"
#include "os/device/DeviceClasses.h"
#include "os/device/module/DeviceModuleXMLLoader.h"
#include "os/device/module/DeviceModules.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/action/IAction.h"
#include "os/kernel/module/ModuleTestSupport.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "os/kernel/module/events/ModuleUpdaterEvent.h"
#include "os/ui/UiClasses.h"
#include "rt/core/Class.h"
#include "rt/modules/BuiltinModules.h"
#include "rt/modules/ModuleEvent.h"
#include "rt/system/ApplicationInfo.h"

#include <QRegularExpression>

namespace moduletest {

// The view class of the development server's sample module.
class SampleView : public rt::Object {
    RT_OBJECT
};

// The name test.module::SampleView answers to the path "test/module/SampleView" that the sample
// test gives to loadObject(). The class is registered by the built-in module entry which that test
// adds.
RT_DEFINE_CLASS(SampleView, "test.module::SampleView", b) {}

} // namespace moduletest

namespace {

using os::device::module::DeviceModuleManager;
using os::device::module::DeviceModules;
using os::kernel::module::events::ModuleUpdaterEvent;
using signedpackage::signedPackage;
using signedpackage::signingKey;

// One module element of a list.
struct Module {
    // Also names the stored descriptor: "news" is kept in storage as news.xml, and "home.xml" as
    // home.xml.xml.
    QString id;
    QString name;
    // Place of the module file below the storage folder. The package is unpacked into its folder,
    // so "pkg/news/news.module" puts the signature document at pkg/news/META-INF/signatures.xml.
    QString installPath;
    // Path of the zip on the server, without a host; servePackage() must publish under the same
    // path.
    QString resourcePath;
    // A string, since it goes into the XML as it stands. "1" is read as true, but the word "true"
    // is not.
    QString loadToApplication = "1";
};

// The module tests' server, controller and built-in modules on a Linux
// desktop; the program's own document signed with the "own" key.
struct DeviceModuleManagerTest : moduletest::ModuleTest {
    void SetUp() override
    {
        // Set ahead of the base SetUp, so that whatever the base starts already finds the Linux
        // platform.
        capabilities.emplace(kerneltest::platform("linux"));
        ModuleTest::SetUp();
        os::ui::registerUiClasses();
        os::device::registerDeviceClasses();
        loadContext();
        // With this flag off, a verified module is not run and the load reports an error instead,
        // as RefusalsEndOrReportTheLoad shows.
        controller->mobile = true;
        ASSERT_TRUE(install.isValid());
        // The check takes the program's own certificate from this folder, so the document signed
        // into it decides which packages pass. Its file list is empty because the certificate is
        // what the check needs from it.
        rt::ApplicationInfo::setInstallDirectory(install.path());
        ASSERT_TRUE(signedpackage::sign(signingKey("own"), install.path(), {}));
    }
    void TearDown() override
    {
        // The install directory is a static setting that outlives the fixture, while the temporary
        // folder is deleted with it. Without this reset a later test could be left pointing at a
        // folder that is gone.
        rt::ApplicationInfo::setInstallDirectory({});
        ModuleTest::TearDown();
    }

    // The values are not escaped, so they must not contain characters such as & or <.
    static QByteArray list(const QList<Module>& modules)
    {
        QByteArray xml = "<modules>";
        for (const Module& m : modules) {
            // All five values go in through one arg() call, which fills the markers in a single
            // pass; a value that itself holds text like %2 is not substituted again.
            xml += QStringLiteral("<module><id>%1</id><name>%2</name><installPath>%3</installPath>"
                                  "<resourcePath>%4</resourcePath><isLoadToApplication>%5</isLoadToApplication>"
                                  "</module>")
                       .arg(m.id, m.name, m.installPath, m.resourcePath, m.loadToApplication)
                       .toUtf8();
        }
        return xml + "</modules>";
    }

    // A package of the module file `file` signed with `key`.
    void servePackage(const QByteArray& path, const QString& file, const QString& key = "own",
                      const QString& digestOverride = {})
    {
        // The content is derived from the file's name, so packages of different files differ in
        // their bytes. An override has the form "file=digest", as in "news.module=AAAA", and puts
        // that digest into the signature document in place of the computed one.
        files.serve(path, signedPackage(signingKey(key), {{file, "module bytes of " + file.toUtf8()}}, digestOverride));
    }

    // Loads the set and records its events ("kind loaded/total text") until
    // "ready", or until `until` holds; then lets the loop settle.
    std::shared_ptr<DeviceModules> load(const QString& url, const std::function<bool()>& until = {})
    {
        auto set = rt::make<DeviceModules>(url);
        ready = false;
        // The listeners are added before load() is called, so events sent during the call itself
        // are recorded too.
        for (const QString& type : {rt::ModuleEvent::PROGRESS, rt::ModuleEvent::ERROR, rt::ModuleEvent::READY}) {
            set->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                      const auto m = std::static_pointer_cast<rt::ModuleEvent>(e);
                                      // An empty error text leaves a space at the end, so a plain
                                      // ready event is recorded as "ready 100/100 " and must be
                                      // compared with that space.
                                      events << QStringLiteral("%1 %2/%3 %4")
                                                    .arg(e->type())
                                                    .arg(m->bytesLoaded())
                                                    .arg(m->bytesTotal())
                                                    .arg(m->errorText());
                                      if (e->type() == rt::ModuleEvent::READY)
                                          ready = true;
                                  }));
        }
        // Refusals are kept apart from the events, because a refused descriptor does not stop the
        // load and must not count in errors().
        set->addEventListener(ModuleUpdaterEvent::REFUSE_UPDATE, rt::Listener::function([this](const rt::EventPtr& e) {
                                  refused << std::static_pointer_cast<ModuleUpdaterEvent>(e)->detail().toString();
                              }));
        set->addEventListener(
            os::kernel::module::events::DebugEvent::DEBUG_MESSAGE,
            rt::Listener::function([this](const rt::EventPtr& e) {
                debug << std::static_pointer_cast<os::kernel::module::events::DebugEvent>(e)->message();
            }));
        set->load();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. The caller therefore has to check ready itself.
        EXPECT_TRUE(moduletest::waitUntil([&] { return ready || (until && until()); }));
        // Events and requests that come after the awaited one still get in, so tests that count
        // errors or requests would notice one too many.
        devservertest::settle();
        return set;
    }

    // The caret and the space pick lines by their kind, so a progress line that merely mentions an
    // error is left out.
    QStringList errors() const { return events.filter(QRegularExpression("^error ")); }
    // Compares the end of each line, so a caller gives the text alone, without the kind and the
    // byte counts in front.
    bool saw(const QString& text) const
    {
        return std::any_of(events.begin(), events.end(), [&](const QString& e) { return e.endsWith(text); });
    }
    QByteArray stored(const QString& name) const { return signedpackage::read(storage.filePath(name)); }

    QTemporaryDir install;
    QStringList events;
    QStringList refused;
    QStringList debug;
    // Reset by each load(), unlike the three lists above, which the tests clear themselves.
    bool ready = false;
};

TEST_F(DeviceModuleManagerTest, TwoModulesAreStoredInstalledVerifiedAndLoadedInOrder)
{
    // An older descriptor is planted here so that the checks further down show it being replaced.
    signedpackage::write(storage.filePath("news.xml"), "old");
    files.serve("/views/two.xml", list({{"news", "News", "pkg/news/news.module", "/p/news.zip"},
                                        {"plain", "Plain", "pkg/plain/plain.module", "/p/plain.zip"}}));
    servePackage("/p/news.zip", "news.module");
    servePackage("/p/plain.zip", "plain.module");
    const auto set = load(files.base() + "/views/two.xml");
    ASSERT_TRUE(ready);

    // The texts of one install, in order, the download's percentages as bytes of 100.
    QStringList news;
    // Modules are handled one after another, so everything before the first line ending in "Plain"
    // belongs to News. If there were no such line, indexOf() would give -1 and mid() would take
    // the whole list, which then fails the comparison below.
    for (const QString& e : events.mid(0, events.indexOf(QRegularExpression(".*Plain$")))) {
        // How many percentage lines arrive depends on how the download is split up, so they are
        // not compared as a list. Each one must agree with itself instead: from "progress 40/100
        // Module downloading: 40%" the two section() calls take "40/100" and then "40", which has
        // to match the percentage in the text.
        if (!e.startsWith("progress ") || !e.contains("Module downloading: "))
            news << e;
        else
            EXPECT_TRUE(
                e.endsWith(QStringLiteral("Module downloading: %1%").arg(e.section(' ', 1, 1).section('/', 0, 0))))
                << e.toStdString();
    }
    // After the download the count is back at 0/100 for the downloaded and verified steps; 100/100
    // comes only once the module is loaded.
    EXPECT_EQ(news, (QStringList{"progress 0/100 ------ Module not found, install: News",
                                 "progress 0/100 Module downloaded to local system: News",
                                 "progress 0/100 ------ Module verified successfully: News",
                                 "progress 100/100 ------ Module loaded successfully: News"}));
    EXPECT_TRUE(events.contains("progress 100/100 Module downloading: 100%"));
    EXPECT_TRUE(errors().isEmpty()) << errors().join("\n").toStdString();
    EXPECT_TRUE(set->getModule("news"));
    EXPECT_TRUE(set->getSandboxedModule("plain"));
    // One loader for each module handed to the runtime.
    EXPECT_EQ(controller->loaderList->length(), 2);
    // Each descriptor is stored as served, replacing an earlier one.
    EXPECT_TRUE(stored("news.xml").contains("<id>news</id>")) << stored("news.xml").constData();
    EXPECT_TRUE(stored("news.xml").contains("<resourcePath>/p/news.zip</resourcePath>"));
    EXPECT_TRUE(stored("plain.xml").contains("<id>plain</id>"));
    // The signature document is unpacked together with the module file, and the check reads it
    // from there.
    EXPECT_TRUE(stored("pkg/news/META-INF/signatures.xml").contains("news.module"));
    // The debug lines of the loader and of its check reach the set.
    for (const QString& line :
         {QStringLiteral("----- Locate app own certificate (one time event)"), QStringLiteral("Obtained certificate"),
          QStringLiteral("----- App own certificate found and loaded"),
          "DeviceModuleLoader: loadFileToApplicationSandbox: " + storage.filePath("pkg/news/news.module")})
        EXPECT_TRUE(debug.contains(line)) << line.toStdString();
}

TEST_F(DeviceModuleManagerTest, AFailedModuleIsReportedAndTheChainGoesOnUnlessItsDownloadFailed)
{
    // The table of built-in modules is static, so the entry is removed here to make the "ghost"
    // case hold whatever was added before.
    rt::BuiltinModules::remove("ghost");
    // The kept counts follow how far each module gets. In the first three cases News fails its
    // check and only Plain's loader is handed over, giving 1. Ghost passes its check and is handed
    // over before the runtime finds no such module, so with Plain there are 2. A failed download
    // stops the chain before either, giving 0.
    const struct {
        const char* what;
        Module first;
        std::function<void()> prepare;
        // The whole recorded line, with kind and byte counts: a failed download stands at 0/100,
        // the failures after it at 100/100.
        QString error;
        bool secondLoaded;
        // Loaders that handed a module file to the runtime.
        int kept;
    } cases[] = {
        {"signed with another key",
         {"news", "News", "pkg/news/news.module", "/p/news.zip"},
         [&] { servePackage("/p/news.zip", "news.module", "other"); },
         "error 100/100 ----- Module failed certificate verification: News",
         true,
         1},
        {"changed digests",
         {"news", "News", "pkg/news/news.module", "/p/news.zip"},
         [&] { servePackage("/p/news.zip", "news.module", "own", "news.module=AAAA"); },
         "error 100/100 ----- Module failed certificate verification: News",
         true,
         1},
        {"no package folder",
         {"news", "News", "news.module", "/p/news.zip"},
         [&] { servePackage("/p/news.zip", "news.module"); },
         "error 100/100 Module loading error: Cannot load signature fileNews",
         true,
         1},
        {"verified, but no built-in module of its id",
         {"ghost", "Ghost", "pkg/ghost/ghost.module", "/p/ghost.zip"},
         [&] { servePackage("/p/ghost.zip", "ghost.module"); },
         "error 100/100 Module loading error: Error #2046: The program has no module \"ghost\" ().Ghost",
         true,
         2},
        {"the download fails",
         {"news", "News", "pkg/news/news.module", "/p/missing.zip"},
         [] {},
         "error 0/100 Module download error for : News -> IOError in zip processing.",
         false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // Emptied for each case, so the count for plain.zip below covers this case alone. Plain is
        // fetched again even when an earlier case has installed it.
        files.requests.clear();
        controller->loaderList->removeAll();
        c.prepare();
        servePackage("/p/plain.zip", "plain.module");
        // Plain comes second in the list, so whether it is requested and loaded tells whether the
        // chain went on after the first module.
        files.serve("/views/two.xml", list({c.first, {"plain", "Plain", "pkg/plain/plain.module", "/p/plain.zip"}}));
        // A chain that goes on ends in "ready"; one that stops, at its error.
        std::function<bool()> stopped;
        // Left empty when the chain goes on, so that load() waits for ready alone. Otherwise
        // section(' ', 2) drops "error" and "0/100" and leaves the text that saw() looks for at
        // the end of a line.
        if (!c.secondLoaded)
            stopped = [&] { return saw(c.error.section(' ', 2)); };
        load(files.base() + "/views/two.xml", stopped);
        // Compared as a full list, so a second error in the same load would fail the case as well.
        EXPECT_EQ(errors(), QStringList{c.error}) << events.join("\n").toStdString();
        EXPECT_EQ(ready, c.secondLoaded);
        EXPECT_EQ(files.count("/p/plain.zip") > 0, c.secondLoaded);
        EXPECT_EQ(saw("Module loaded successfully: Plain"), c.secondLoaded);
        // No module that failed its check was handed over.
        EXPECT_EQ(controller->loaderList->length(), c.kept);
    }
}

TEST_F(DeviceModuleManagerTest, AStoredDescriptorNamedAfterTheListStandsInForItInALaterRun)
{
    // The id is chosen to equal the last part of the list's address. The descriptor is then stored
    // as home.xml.xml, and the next load of the same address finds it there and uses it in place
    // of the list.
    rt::BuiltinModules::add("home.xml", {[] { return rt::make<moduletest::NewsModule>(); }, {}});
    files.serve("/views/home.xml", list({{"home.xml", "Home", "pkg/home/home.module", "/p/home.zip"}}));
    servePackage("/p/home.zip", "home.module");
    load(files.base() + "/views/home.xml");
    ASSERT_TRUE(ready);
    EXPECT_TRUE(stored("home.xml.xml").contains("<id>home.xml</id>"));

    // A later run: a new set, no request, no download.
    const auto requests = files.requests.size();
    events.clear();
    controller->loaderList->removeAll();
    load(files.base() + "/views/home.xml");
    EXPECT_TRUE(ready);
    // The number was taken after the first load, so equality rules out a request for the list as
    // well as for the package.
    EXPECT_EQ(files.requests.size(), requests);
    // The check is made again although nothing is downloaded. The text names the list's address
    // where a first run would give the module's name "Home".
    EXPECT_EQ(events,
              (QStringList{"progress 0/100 ------ Module verified successfully: " + files.base() + "/views/home.xml",
                           "ready 100/100 "}));
    EXPECT_EQ(controller->loaderList->length(), 1);

    // A stored descriptor that is no XML.
    signedpackage::write(storage.filePath("home.xml.xml"), "<module>");
    events.clear();
    // The unclosed element cannot be parsed. The wait accepts the error as the end, so that it
    // does not depend on a ready event.
    load(files.base() + "/views/home.xml", [&] { return !errors().isEmpty(); });
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().first().startsWith("error 0/100 ERROR: ")) << errors().first().toStdString();
}

TEST_F(DeviceModuleManagerTest, FlagsAreReadAsTheDeviceReadsThem)
{
    // The two flags follow different rules. The first is set by the exact text "1", so "true" in b
    // gives 0. The second is set by the mere presence of its element: the text 0 in a and the
    // empty element in c both give 1, and only leaving it out gives 0.
    files.serve(
        "/views/flags.xml",
        "<modules>"
        "<module><id>a</id><isLoadToApplication>1</isLoadToApplication><isForceInstall>0</isForceInstall></module>"
        "<module><id>b</id><isLoadToApplication>true</isLoadToApplication></module>"
        "<module><id>c</id><isLoadToApplication>0</isLoadToApplication><isForceInstall/></module>"
        "<module><id>d</id></module></modules>");
    const auto reader = rt::make<os::device::module::DeviceModuleXMLLoader>();
    bool done = false;
    reader->addEventListener(rt::Event::COMPLETE, rt::Listener::function([&](const rt::EventPtr&) { done = true; }));
    reader->loadData(files.base() + "/views/flags.xml");
    ASSERT_TRUE(moduletest::waitUntil([&] { return done; }));
    QStringList flags;
    // The flags are formatted as numbers, so true appears as 1 and false as 0.
    for (const auto& d : *reader->getModuleDescriptionVector())
        flags << QStringLiteral("%1 %2 %3")
                     .arg(d->moduleIdentifier())
                     .arg(d->isLoadToApplication())
                     .arg(d->isForceInstall());
    EXPECT_EQ(flags, (QStringList{"a 1 1", "b 0 0", "c 0 1", "d 0 0"}));
    // The list is fetched with a POST whose body starts with a cacheKiller field; its value is
    // left open here.
    EXPECT_EQ(files.requests.last().method, "POST");
    EXPECT_TRUE(files.requests.last().content().startsWith("cacheKiller="));
}

TEST_F(DeviceModuleManagerTest, RefusalsEndOrReportTheLoad)
{
    // Another profile: the module is not run, and says so.
    controller->mobile = false;
    files.serve("/views/one.xml", list({{"news", "News", "pkg/news/news.module", "/p/news.zip"}}));
    servePackage("/p/news.zip", "news.module");
    // The module's error does not end the set: it still reaches ready, with the error standing at
    // 100/100.
    load(files.base() + "/views/one.xml");
    EXPECT_TRUE(ready);
    EXPECT_EQ(errors(), QStringList{"error 100/100 Module loading error: Modules run inside the application only on "
                                    "the mobile and desktop profiles.News"});
    controller->mobile = true;

    // A list over http from another host.
    events.clear();
    files.requests.clear();
    // Names under .invalid are reserved and never resolve, so no real host can be reached whatever
    // the loader does with this address.
    load("http://example.invalid/views/one.xml", [&] { return !errors().isEmpty(); });
    EXPECT_EQ(errors().size(), 1);
    EXPECT_TRUE(files.requests.isEmpty());

    // A descriptor that cannot be stored: refused, the list loaded all the same.
    events.clear();
    // The earlier load stored a file under this name. A folder in its place makes writing the
    // descriptor fail even for a privileged user, whom file permissions would not stop.
    QFile::remove(storage.filePath("news.xml"));
    ASSERT_TRUE(QDir(storage.path()).mkdir("news.xml"));
    load(files.base() + "/views/one.xml");
    EXPECT_TRUE(ready);
    EXPECT_EQ(refused, QStringList{"Failed to write XML of module 'news'."});
    // Clears the way for the next load to store its descriptor again.
    QDir(storage.filePath("news.xml")).removeRecursively();

    // A link planted in place of the package folder leads nothing out.
    events.clear();
    QTemporaryDir elsewhere;
    // The folder unpacked earlier has to go first, as QFile::link() does not replace an existing
    // entry.
    QDir(storage.filePath("pkg/news")).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), storage.filePath("pkg/news")));
    load(files.base() + "/views/one.xml", [&] { return !errors().isEmpty(); });
    // Failing to write the zip counts as a failed download, which stops the chain, so ready never
    // comes and the wait above has to end at the error.
    EXPECT_FALSE(ready);
    EXPECT_EQ(errors(),
              QStringList{"error 0/100 Module download error for : News -> Failed to write zip file to system."});
    // Shows that nothing was written through the link before the refusal.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(DeviceModuleManagerTest, TheManagerMakesTheViewClassOfAVerifiedModule)
{
    const auto manager = std::dynamic_pointer_cast<DeviceModuleManager>(os::kernel::Kernel::moduleManager());
    ASSERT_TRUE(manager);
    files.serve("/views/news.xml", list({{"news", "News", "pkg/news/news.module", "/p/news.zip"}}));
    servePackage("/p/news.zip", "news.module");
    // The address has neither host nor extension, while the list is served as /views/news.xml; the
    // manager completes both.
    const os::kernel::action::IActionPtr action = manager->loadObject("/views/news", "test/module/NewsView");
    // Waits for a fault as well as for a result, so that a failed load ends the wait early and its
    // text appears in the message.
    ASSERT_TRUE(moduletest::waitUntil([&] { return !action->result().isNullish() || !action->fault().isNullish(); }))
        << action->fault().toString().toStdString();
    EXPECT_TRUE(action->result().is<moduletest::NewsView>());
    EXPECT_EQ(controller->loaderList->length(), 1);
}

TEST_F(DeviceModuleManagerTest, TheDevelopmentServersSampleModuleOpensItsView)
{
    // The entry pairs a factory for the module object with a function that registers the module's
    // classes, which is how SampleView becomes known to the runtime.
    rt::BuiltinModules::add("sample", {[] { return rt::make<moduletest::NewsModule>(); },
                                       [] { rt::registerClasses<moduletest::SampleView>(); }});
    devserver::DevServerOptions options;
    options.modules = QStringLiteral(VESK_DEVSERVER_MODULES);
    devserver::DevServer server(options);
    ASSERT_TRUE(server.start());
    // Must be set before loadObject(), so that the address without a host leads to the development
    // server rather than to the fixture's own.
    controller->serverAddress = server.baseUrl();
    // Replaces the folder from SetUp. The sample package is signed with the build's key, so the
    // document signed with the tests' "own" key would not let it pass.
    rt::ApplicationInfo::setInstallDirectory(QStringLiteral(VESK_OWN_SIGNATURE_DIR));
    const auto manager = os::kernel::Kernel::moduleManager();
    const os::kernel::action::IActionPtr action = manager->loadObject("/modules/sample", "test/module/SampleView");
    ASSERT_TRUE(moduletest::waitUntil([&] { return !action->result().isNullish() || !action->fault().isNullish(); }))
        << action->fault().toString().toStdString();
    EXPECT_TRUE(action->result().is<moduletest::SampleView>());
    // Shows that the view came from a package really installed in storage.
    EXPECT_TRUE(QFileInfo(storage.filePath("modules/sample/sample.module")).isFile());
}

} // namespace
