// The local page cache on a fixture package: the marker, one build per
// version, link rewriting, the processed extensions, temporary pages and the
// local link schemes, per system layout.

#include "os/mobile/media/WebViewLocal.h"

#include "os/mobile/MobileClasses.h"
#include "os/mobile/media/WebViewLocalEvent.h"
#include "os/ui/UiTestSupport.h"
#include "rt/core/Error.h"
#include "rt/system/ApplicationInfo.h"
#include "rt/system/Lifecycle.h"
#include "tk/display/StageRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using os::mobile::media::WebViewLocal;
using os::mobile::media::WebViewLocalEvent;

// A missing file gives a text of its own, so that a failed comparison tells it apart from an empty
// file.
QString read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// Parent folders are made first, because opening a file for writing does not create them. The
// assertion leaves this helper only, so a caller goes on after a failure, though the test is
// marked failed.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// All folders the module works with lie below one temporary folder, which is deleted with the
// fixture. SetUp() writes the package and sets folders, version and listeners, but leaves the
// platform and initialize() to the test, in that order.
struct WebViewLocalTest : uitest::UiTest {
    QTemporaryDir root;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    // Event types in the order they came, with "+marker" added when the marker file existed at
    // that moment.
    QStringList events;

    QString at(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    QString url(const QString& relative) const { return QUrl::fromLocalFile(at(relative)).toString(); }

    void SetUp() override
    {
        UiTest::SetUp();
        os::mobile::registerMobileClasses();
        // One link for each rewriting rule: a page with a capital extension, an image, a document,
        // and a ".json" file whose extension merely begins like ".js".
        write(at("package/www/index.html"), "<html><head><title>i</title></head><body>"
                                            "<a href=\"appfile:/sub/A.HTML\">a</a>"
                                            "<img src=\"appfile:/img/logo.png\">"
                                            "<a href=\"docfile:/notes/n.txt\">d</a>"
                                            "<script src=\"appfile:/data.json\"></script></body></html>");
        // Two heads, so that a script inserted after the first one only would be noticed.
        write(at("package/www/sub/page.htm"), "<head></head><head></head>");
        write(at("package/www/img/logo.png"), "PNG");
        write(at("package/www/X.HTML"), "<head>unchanged</head>");
        write(at("package/www/.hidden.html"), "<head></head>");
        write(at("package/www/.folder/inner.css"), "a{}");
        // The order is storage, cache, documents, package, application. The last is "app/bin"
        // because the iOS layout puts its temporary folder beside it, at "app/tmp".
        WebViewLocal::setFolders({at("storage"), at("cache"), at("docs"), at("package"), at("app/bin")});
        // This version goes into the marker, and a later start compares it to decide whether to
        // build.
        rt::ApplicationInfo::setVersionNumber("1.0.0");
        for (const QString& type : {WebViewLocalEvent::START_DISK_PARSING, WebViewLocalEvent::END_DISK_PARSING})
            WebViewLocal::addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                               // The file is looked up while the event is being
                                               // dispatched, which is what lets a test see whether
                                               // the marker was written before or after it.
                                               events.append(e->type() + (QFile::exists(marker()) ? "+marker" : ""));
                                           }));
    }
    void TearDown() override
    {
        // The version is process-wide and would otherwise carry over into the next test.
        rt::ApplicationInfo::reset();
        UiTest::TearDown();
    }
    // The marker lies beside the working folder, not in it: on Android,
    // "storage/wwwSource/../wvb.init" is "storage/wvb.init".
    QString marker() const { return QDir(WebViewLocal::workingFolder()).filePath("../wvb.init"); }
    // A second process start: the module forgets everything but the disk.
    void restart()
    {
        // The reset also drops the folders and the listeners, so both are set again below. The
        // version is kept by ApplicationInfo and stays as it was.
        WebViewLocal::resetForTests();
        WebViewLocal::setFolders({at("storage"), at("cache"), at("docs"), at("package"), at("app/bin")});
        events.clear();
        for (const QString& type : {WebViewLocalEvent::START_DISK_PARSING, WebViewLocalEvent::END_DISK_PARSING})
            WebViewLocal::addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                               events.append(e->type() + (QFile::exists(marker()) ? "+marker" : ""));
                                           }));
    }
};

TEST_F(WebViewLocalTest, AFirstStartBuildsTheCacheOnceAndANewVersionBuildsItAgain)
{
    runOn(kerneltest::platform("android"));
    // A null stage is refused before any event is sent: the list checked below holds just the two
    // events of the good call.
    EXPECT_THROW(WebViewLocal::initialize(nullptr), rt::ArgumentError);
    WebViewLocal::initialize(stage.get());
    EXPECT_TRUE(WebViewLocal::initialized(stage.get()));
    // Because the marker comes last, a build that breaks off leaves none, and the next start
    // builds again.
    EXPECT_EQ(events, (QStringList{"START_DISK_PARSING", "END_DISK_PARSING+marker"}))
        << "the marker is written after every file, before the end";

    QFile file(at("storage/wvb.init"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The length is given as 7, two bytes of length and five of text, because the constructor
    // would otherwise stop at the leading zero byte. The literal is split since "\x05" directly
    // followed by "1" would be read as one longer hex escape.
    EXPECT_EQ(file.readAll(), QByteArray("\x00\x05"
                                         "1.0.0",
                                         7))
        << "16-bit big-endian length, then UTF-8";
    file.close();

    const QString built = read(at("storage/wwwSource/index.html"));
    // The script must follow the opening head tag directly, so that it runs before any script of
    // the page itself.
    EXPECT_TRUE(built.startsWith("<html><head><script type=\"text/javascript\">")) << built.left(80).toStdString();
    EXPECT_FALSE(WebViewLocal::jsCode().contains(u'\n'));
    EXPECT_TRUE(WebViewLocal::jsCode().contains("WebView"));
    EXPECT_EQ(read(at("storage/wwwSource/sub/page.htm")).count("<script"), 2) << "after every <head>";
    EXPECT_EQ(read(at("storage/wwwSource/img/logo.png")), "PNG") << "other files are copied on Android";
    EXPECT_EQ(read(at("storage/wwwSource/X.HTML")), "<head>unchanged</head>") << "the extension is case-sensitive";
    EXPECT_FALSE(QFile::exists(at("storage/wwwSource/.hidden.html")));
    EXPECT_TRUE(QFile::exists(at("storage/wwwSource/.folder/inner.css"))) << "hidden folders are entered";

    // Same version: nothing is written, both events come at once.
    QFile::remove(at("storage/wwwSource/sub/page.htm"));
    // The page deleted above is the probe: if this start built anything, it would be back. Both
    // events see the marker because the first build left it on the disk.
    restart();
    WebViewLocal::initialize(stage.get());
    EXPECT_EQ(events, (QStringList{"START_DISK_PARSING+marker", "END_DISK_PARSING+marker"}));
    EXPECT_FALSE(QFile::exists(at("storage/wwwSource/sub/page.htm")));

    // A new version rebuilds every processed page.
    restart();
    // Set before initialize(), which compares it with the "1.0.0" in the marker. The deleted page
    // must now return.
    rt::ApplicationInfo::setVersionNumber("1.0.1");
    WebViewLocal::initialize(stage.get());
    EXPECT_TRUE(QFile::exists(at("storage/wwwSource/sub/page.htm")));
    EXPECT_EQ(events.size(), 2);
}

TEST_F(WebViewLocalTest, LinksAreRewrittenByTheLayoutOfEachSystem)
{
    struct Case {
        const char* os;
        QString page;   // the built index.html, relative to the test folder
        QString root;   // "appfile:/sub/A.HTML" becomes root + "/sub/A.HTML"
        QString source; // "appfile:/img/logo.png" becomes source + "/img/logo.png"
        QString temp;   // the temporary folder
    };
    // Android copies the whole package, so pages and other files share one root. On iOS and Linux
    // other files stay in the package: there "appfile:/img/logo.png" leads to
    // "package/www/img/logo.png", while page links lead to the built folder.
    const std::vector<Case> cases = {
        {"android", "storage/wwwSource/index.html", url("storage/wwwSource"), url("storage/wwwSource"),
         at("storage/WVBTmp")},
        {"ios", "cache/wwwSource/index.html", url("cache/wwwSource"), url("package/www"), at("app/tmp")},
        {"linux", "storage/www/index.html", url("storage/www"), url("package/www"), at("storage/WVBTmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        runOn(kerneltest::platform(c.os));
        // Forgets the folders and state of the previous system, so that initialize() works out the
        // layout afresh.
        restart();
        // The marker left by the Android case holds the same version, so a later system that looks
        // at this path would skip its build.
        QFile::remove(at("storage/wvb.init"));
        WebViewLocal::initialize(stage.get());
        const QString page = read(at(c.page));
        // Where the two roots differ, this shows that a link ending in ".HTML" counts as a page
        // link, although a file named ".HTML" is not processed.
        EXPECT_TRUE(page.contains("href=\"" + c.root + "/sub/A.HTML\"")) << "the capitals kept";
        EXPECT_TRUE(page.contains("src=\"" + c.source + "/img/logo.png\""));
        EXPECT_TRUE(page.contains("href=\"" + url("docs") + "/notes/n.txt\""));
        EXPECT_TRUE(page.contains("src=\"" + c.source + "/data.json\"")) << "\".json\" is no \".js\" page";
        EXPECT_EQ(WebViewLocal::getRootPath(), c.root);
        EXPECT_EQ(WebViewLocal::getSourceRootPath(), c.source);
        EXPECT_EQ(QDir::cleanPath(WebViewLocal::tempFolder()), c.temp);
        // The name is a C string, so it is compared through std::string; "==" on two pointers
        // would compare addresses.
        EXPECT_EQ(WebViewLocal::sendingProtocol(), c.os == std::string("ios") ? "about:" : "tuoba:");
    }
}

TEST_F(WebViewLocalTest, TemporaryPagesAreNumberedForTheProcessAndTheirFolderGoesAtDeactivation)
{
    runOn(kerneltest::platform("linux"));
    WebViewLocal::initialize(stage.get());
    QStringList names;
    // With no further arguments the page gets the script and the extension "html".
    for (int i = 0; i < 3; ++i)
        names.append(QFileInfo(WebViewLocal::createTempFile("<head></head>")).fileName());
    EXPECT_EQ(names, (QStringList{"0.html", "1.html", "2.html"}));
    EXPECT_TRUE(read(at("storage/WVBTmp/0.html")).contains("<script"));

    // Deactivation removes the folder with the three pages. The next createTempFile() has to make
    // the folder again, and its number goes on at 3, so an old address cannot show a new page.
    rt::Lifecycle::notifyDeactivate();
    EXPECT_FALSE(QFileInfo::exists(at("storage/WVBTmp")));
    EXPECT_EQ(QFileInfo(WebViewLocal::createTempFile("x", true, "txt")).fileName(), "3.txt") << "never reused";
    rt::Lifecycle::notifyExiting();
    EXPECT_FALSE(QFileInfo::exists(at("storage/WVBTmp")));

    // The name is itself a local link: "/made/p.html" lands below the built folder and its parent
    // is created. The last argument turns the script off, but not the link rewriting.
    const QString file = WebViewLocal::createFile("appfile:/made/p.html", "<head></head>appfile:/a.css", false);
    EXPECT_EQ(QDir::cleanPath(file), at("storage/www/made/p.html"));
    EXPECT_EQ(read(file), "<head></head>" + url("storage/www") + "/a.css") << "links rewritten, no script";
}

TEST_F(WebViewLocalTest, LocalLinksResolveBelowTheirFolderAndNowhereElse)
{
    runOn(kerneltest::platform("android"));
    WebViewLocal::initialize(stage.get());
    // Text before the scheme is skipped, escapes are decoded, ".." is allowed while the path stays
    // inside, and a second "applink:" ends the first link. Most of these files do not exist, so
    // resolving does not look at the disk.
    const std::vector<std::pair<QString, QString>> resolved = {
        {"applink:/sub/page.htm", "storage/wwwSource/sub/page.htm"},
        {"x applink:/a%20b.html", "storage/wwwSource/a b.html"},
        {"applink:/sub/../a.html", "storage/wwwSource/a.html"},
        {"applink:/a.htmlapplink:/b.html", "storage/wwwSource/a.html"},
        {"doclink:/notes/n.txt", "docs/notes/n.txt"},
    };
    for (const auto& [link, path] : resolved)
        EXPECT_EQ(QDir::fromNativeSeparators(WebViewLocal::getFilePath(link)), at(path)) << link.toStdString();
    // Two of these climb out, and one does so with escaped dots, so the check has to come after
    // decoding. The "doclink:" one aims at a sibling folder, "applink:x.html" lacks the slash, and
    // the last has no local scheme.
    for (const QString& refused : QStringList{"applink:/../wvb.init", "applink:/%2E%2E/%2e%2e/x",
                                              "doclink:/../storage/a", "applink:x.html", "http://a/b"}) {
        try {
            // Reached past this call only when nothing was thrown. The try block is used instead
            // of EXPECT_THROW so that the message can be checked too.
            WebViewLocal::getFilePath(refused);
            ADD_FAILURE() << "resolved " << refused.toStdString();
        } catch (const rt::ArgumentError& error) {
            EXPECT_EQ(error.message(), WebViewLocal::INVALID_PROTOCOL);
        }
    }
}

} // namespace
