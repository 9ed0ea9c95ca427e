/*
 * Installs module packages from a local HTTP server into a temporary storage folder and checks
 * both the events raised and the files left behind. A test sets the package bytes and calls the
 * fixture's install(), which makes an installer, notes its events in order and runs the event loop
 * until a result arrives. Entries are written while the archive is still being unpacked: a refused
 * entry is reported but does not hold back the others, and a download that breaks off keeps what
 * was already written. The remaining tests look at the updater's percentage and at its event class
 * directly.
 */
#include "os/device/module/DeviceModuleInstaller.h"

#include "../DeviceTestSupport.h"
#include "SignedPackageSupport.h"
#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/device/module/DeviceModuleUpdater.h"
#include "os/kernel/module/events/ModuleUpdaterEvent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using os::device::module::DeviceModuleInstaller;
using os::device::module::DeviceModuleUpdater;
using os::kernel::module::events::ModuleUpdaterEvent;
using signedpackage::Entry;
using signedpackage::zip;

// Raised for an entry that is refused as well as for one that cannot be written.
const QString kWriteFailed = QStringLiteral("Failed to write zip file to system.");

// Serves "/pkg.zip" and records what an installer raises, in order.
struct DeviceModuleInstallerTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        // The port is known only once the server listens, and address() puts it into every URL.
        ASSERT_TRUE(server.listen());
    }

    // The default path is the one the server knows; any other, such as "/none.zip", gets a 404.
    QString address(const char* path = "/pkg.zip") const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(QLatin1String(path));
    }

    // Installs and waits for "moduleDownloaded" or the first "downloadError",
    // then for `settled` when given (the entries after a failed one). Answers
    // the event texts, details after ":".
    QStringList install(const QString& installPath, const QString& url, const std::function<bool()>& settled = {})
    {
        QStringList seen;
        // Set by the first event that settles the install; the wait below polls it while the event
        // loop runs.
        bool ended = false;
        auto installer = rt::make<DeviceModuleInstaller>();
        for (const QString& type : {DeviceModuleInstaller::MODULE_NOT_FOUND, DeviceModuleInstaller::MODULE_DOWNLOADED,
                                    DeviceModuleInstaller::MODULE_FOUND, ModuleUpdaterEvent::DOWNLOAD_ERROR}) {
            installer->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) {
                                            const auto u = std::dynamic_pointer_cast<ModuleUpdaterEvent>(e);
                                            // An updater event carries a detail, which is added
                                            // after a colon; the installer's own events stay bare.
                                            seen << (u ? e->type() + ":" + u->detail().toString() : e->type());
                                            // "moduleNotFound" only opens the install and the
                                            // download follows it, so it must not end the wait.
                                            if (e->type() != DeviceModuleInstaller::MODULE_NOT_FOUND)
                                                ended = true;
                                        }));
        }
        installer->addEventListener(ModuleUpdaterEvent::DOWNLOAD_PROGRESS,
                                    rt::Listener::function([&](const rt::EventPtr& e) {
                                        // Kept apart from the other events, since the number of
                                        // progress reports is not fixed and would upset exact
                                        // comparisons.
                                        progress << std::static_pointer_cast<ModuleUpdaterEvent>(e)->detail().toInt();
                                    }));
        installer->installModule(installPath, url);
        // An ASSERT cannot be used in a method that returns a value. After a timeout the events
        // seen so far still go back to the test and show how far the install came.
        EXPECT_TRUE(devservertest::waitUntil([&] { return ended; }));
        if (settled)
            EXPECT_TRUE(devservertest::waitUntil(settled));
        return seen;
    }

    QByteArray read(const QString& relative) const
    {
        QFile file(QDir(storage.path()).filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Read at the moment of the request, so it has to be set before install(). It is declared
    // before the server, whose handler uses it, and is therefore destroyed after it.
    QByteArray package;
    QList<int> progress;
    devserver::HttpServer server{[this](const devserver::HttpServerRequest& request) {
        return request.path == "/pkg.zip" ? devserver::HttpServerResponse::text(200, package)
                                          : devserver::HttpServerResponse::text(404, "none");
    }};
};

TEST_F(DeviceModuleInstallerTest, UnpacksThePackageIntoTheModulesFolder)
{
    package =
        zip({{"news.module", "module v1"}, {"META-INF/signatures.xml", "<signatures/>"}, {"docs/", {}, Entry::Folder}});
    // The folder of the install path is where the package is unpacked: the entry "news.module"
    // becomes "pkg/news/news.module" in the storage.
    EXPECT_EQ(install("pkg/news/news.module", address()), (QStringList{"moduleNotFound", "moduleDownloaded"}));
    EXPECT_EQ(read("pkg/news/news.module"), "module v1");
    EXPECT_EQ(read("pkg/news/META-INF/signatures.xml"), "<signatures/>");
    // A folder entry without any files in it still makes its folder.
    EXPECT_TRUE(QFileInfo(storage.filePath("pkg/news/docs")).isDir());
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);

    // Every install downloads again and replaces the files.
    package = zip({{"news.module", "module v2"}});
    EXPECT_EQ(install("pkg/news/news.module", address()), (QStringList{"moduleNotFound", "moduleDownloaded"}));
    EXPECT_EQ(read("pkg/news/news.module"), "module v2");
}

TEST_F(DeviceModuleInstallerTest, RefusesEntriesThatWouldLeaveTheFolderOrAreNoPlainFiles)
{
    // The bad entry comes first in each package, so a written "ok.module" proves that unpacking
    // went on after the refusal. From "a/b" the name "../../x" leads to the top of the storage,
    // where "x" is looked for afterwards.
    const struct {
        const char* what;
        QList<Entry> entries;
    } cases[] = {
        {"absolute name", {{"/x", "evil"}, {"ok.module", "fine"}}},
        {"climbing name", {{"../../x", "evil"}, {"ok.module", "fine"}}},
        {"link entry", {{"link", "/etc/passwd", Entry::Link}, {"ok.module", "fine"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        package = zip(c.entries);
        // Removes the file of the row before, or the wait for "fine" would be over before this row
        // had written anything.
        QFile::remove(storage.filePath("a/b/ok.module"));
        // The other entries are still written; nothing lands outside.
        EXPECT_EQ(install("a/b/ok.module", address(), [&] { return read("a/b/ok.module") == "fine"; }),
                  (QStringList{"moduleNotFound", "downloadError:" + kWriteFailed}));
        EXPECT_FALSE(QFileInfo::exists(storage.filePath("x")));
        EXPECT_FALSE(QFileInfo::exists(storage.filePath("a/b/link")));
    }
    // The absolute name must not have reached the root of the file system either.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/x")));
}

TEST_F(DeviceModuleInstallerTest, AFileWhereAFolderBelongsFailsTheWrite)
{
    // The plain file "a" has the name of the folder that "a/ok.module" needs, so that folder
    // cannot be made.
    QFile blocker(storage.filePath("a"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    package = zip({{"ok.module", "fine"}});
    // The updater meets the file while it is made, before anyone listens:
    // only the failed write reaches the installer.
    EXPECT_EQ(install("a/ok.module", address()), (QStringList{"moduleNotFound", "downloadError:" + kWriteFailed}));
}

TEST_F(DeviceModuleInstallerTest, ALinkInStorageCannotLeadWritesOut)
{
    QTemporaryDir elsewhere;
    // The path "pkg/ok.module" looks as if it stayed in the storage, but "pkg" points to a folder
    // outside.
    ASSERT_TRUE(QFile::link(elsewhere.path(), storage.filePath("pkg")));
    package = zip({{"ok.module", "fine"}, {"META-INF/signatures.xml", "<signatures/>"}});
    // Each entry fails on its own.
    EXPECT_EQ(install("pkg/ok.module", address()).mid(0, 2),
              (QStringList{"moduleNotFound", "downloadError:" + kWriteFailed}));
    // The wait ended at the first error while another entry was still to come. Without this pause
    // the folder could be found empty too early.
    devservertest::settle();
    // Not even a folder is made there.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(DeviceModuleInstallerTest, DownloadFailuresAreReportedByKind)
{
    // Listens only to be given a free port. The port is read before closing, as a closed server
    // reports 0, and connections to it are refused afterwards.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/pkg.zip").arg(closed.serverPort());
    closed.close();
    // Text that is no archive arrives but cannot be parsed, while a refused connection and a 404
    // both count as IO errors. Another host or scheme is a security error; the name
    // "example.invalid" can never be resolved, so a real attempt to reach it would have ended as
    // an IO error instead.
    const struct {
        const char* what;
        QByteArray body;
        QString url;
        QString error;
    } cases[] = {
        {"not a zip", "just text, no archive", address(), "Error in zip parsing."},
        {"unreachable", {}, unreachable, "IOError in zip processing."},
        {"missing", {}, address("/none.zip"), "IOError in zip processing."},
        {"http to another host", {}, "http://example.invalid/pkg.zip", "Security error in zip parsing."},
        {"another scheme", {}, "ftp://127.0.0.1/pkg.zip", "Security error in zip parsing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        package = c.body;
        EXPECT_EQ(install("m/ok.module", c.url), (QStringList{"moduleNotFound", "downloadError:" + c.error}));
    }
}

TEST_F(DeviceModuleInstallerTest, AnEntryThatUnpacksBeyondTheLimitEndsTheDownload)
{
    // The limit is static, so it is saved and put back before the checks; otherwise the later
    // tests would run with 1024 bytes.
    const qint64 limit = rt::ArchiveStreamLoader::maxEntryBytes();
    rt::ArchiveStreamLoader::setMaxEntryBytes(1024);
    // Compressed, the entry is small; unpacked, it is past the limit.
    package = zip({{"small.txt", "fine"}, {"big.module", QByteArray(4096, 'x')}});
    const QStringList seen = install("m/big.module", address());
    rt::ArchiveStreamLoader::setMaxEntryBytes(limit);
    // 4096 unpacked bytes exceed the limit of 1024. This breaks off the whole download as an IO
    // error, unlike a refused entry, which is reported as a failed write.
    EXPECT_EQ(seen, (QStringList{"moduleNotFound", "downloadError:IOError in zip processing."}));
    // The entry before the large one was already written and stays.
    EXPECT_EQ(read("m/small.txt"), "fine");
    EXPECT_FALSE(QFileInfo::exists(storage.filePath("m/big.module")));
}

TEST_F(DeviceModuleInstallerTest, AnUnknownRootResolvesNothing)
{
    QStringList errors;
    // The error comes while the updater is made: nobody hears it but the log,
    // and the updater does nothing more.
    const auto updater = rt::make<DeviceModuleUpdater>(nullptr, "m", "ok.module", "nowhere", address());
    // An unknown root such as "nowhere" leaves the updater without a target directory, and no file
    // can be found through it.
    EXPECT_TRUE(updater->targetDirectory().isEmpty());
    EXPECT_FALSE(updater->checkForFile(false, {}));
    updater->addEventListener(ModuleUpdaterEvent::DOWNLOAD_ERROR,
                              rt::Listener::function([&](const rt::EventPtr& e) { errors << e->type(); }));
    // The listener is in place by now, so the silence shows that no second error is raised.
    updater->downloadFile();
    EXPECT_TRUE(errors.isEmpty());
}

TEST(DeviceModuleUpdaterPercentage, RoundsHalvesUpAndIsZeroWithoutATotal)
{
    // The loaded bytes come first and the total second: 512 of 2048 is 25.
    EXPECT_EQ(DeviceModuleUpdater::percentage(512, 2048), 25);
    EXPECT_EQ(DeviceModuleUpdater::percentage(1, 8), 13); // 12.5
    EXPECT_EQ(DeviceModuleUpdater::percentage(2048, 2048), 100);
    // A total of 0 means that the length is not known; the answer is 0 and nothing is divided.
    EXPECT_EQ(DeviceModuleUpdater::percentage(512, 0), 0);
}

// A server that answers with no length, closing the connection at the end.
TEST_F(DeviceModuleInstallerTest, AReplyWithoutLengthReportsZeroPercent)
{
    package = zip({{"ok.module", "fine"}});
    QTcpServer raw;
    ASSERT_TRUE(raw.listen(QHostAddress::LocalHost));
    QObject::connect(&raw, &QTcpServer::newConnection, &raw, [&] {
        QTcpSocket* socket = raw.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The blank line ends the request header, and nothing is answered before it has come.
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            // Without a Content-Length the client learns the size only when the connection closes,
            // so there is no total to work out a percentage from.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nConnection: close\r\n\r\n" + package);
            // Qt sends what is still waiting to be written before it closes, so the package
            // arrives whole.
            socket->disconnectFromHost();
        });
    });
    EXPECT_EQ(install("m/ok.module", QStringLiteral("http://127.0.0.1:%1/pkg.zip").arg(raw.serverPort())),
              (QStringList{"moduleNotFound", "moduleDownloaded"}));
    ASSERT_FALSE(progress.isEmpty());
    // Even the last report stays at 0, so progress cannot be used to tell that an install is done;
    // "moduleDownloaded" does that.
    for (const int p : progress)
        EXPECT_EQ(p, 0);
    EXPECT_EQ(read("m/ok.module"), "fine");
}

TEST(ModuleUpdaterEventTest, CopiesKeepTypeAndDetailAndTheTextNamesTheLabel)
{
    const auto event = rt::make<ModuleUpdaterEvent>(ModuleUpdaterEvent::DOWNLOAD_PROGRESS, rt::Value(25));
    // The clone has to be of the same class: a plain event would fail this cast and would have
    // lost the detail.
    const auto copy = std::dynamic_pointer_cast<ModuleUpdaterEvent>(event->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "downloadProgress");
    EXPECT_EQ(copy->detail().toInt(), 25);
    EXPECT_FALSE(copy->bubbles());
    // The text begins with a label that is not the class name; only this beginning is fixed here.
    EXPECT_TRUE(event->toString().startsWith("[DeviceUpdateManagerEvent")) << event->toString().toStdString();
}

} // namespace
