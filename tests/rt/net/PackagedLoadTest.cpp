// "app:" addresses: files of the packaged assets, read without the network.

#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/net/HttpLoader.h"
#include "rt/system/ApplicationInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

rt::HttpRequest at(const QString& url)
{
    rt::HttpRequest request;
    request.url = url;
    return request;
}

// Gives each test its own temporary package folder and test clock. load() performs one request
// from start to finish and returns its events as a list, which the tests compare as a whole.
struct PackagedLoadTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(package.isValid());
        // The folder has to exist before the page is written, because QFile does not create
        // directories.
        QDir(package.path()).mkpath(QStringLiteral("pages"));
        write(QStringLiteral("application.xml"), "<application/>");
        write(QStringLiteral("pages/a b.html"), "<p/>");
        // The package root is "pages", which leaves application.xml on disk but outside the
        // package. The path tests need a real file there, or a wrong escape would look like a
        // missing file.
        rt::ApplicationInfo::setPackageDirectory(package.path() + QStringLiteral("/pages"));
    }
    // The package directory is static state; without the reset, later tests would point at a
    // temporary folder that has been deleted.
    void TearDown() override { rt::ApplicationInfo::reset(); }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(package.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The events of one load, as "type" lines, and the bytes it read.
    QStringList load(const rt::HttpRequest& request, QByteArray* data = nullptr)
    {
        QStringList events;
        auto loader = rt::HttpLoader::create();
        for (const QString& type :
             {rt::Event::OPEN, rt::Event::COMPLETE, rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR})
            loader->addEventListener(type,
                                     rt::Listener::function([&events](const rt::EventPtr& e) { events << e->type(); }));
        loader->load(request);
        // Divides the events sent during load() from those sent on a later turn.
        events << QStringLiteral("|");
        // Runs what is waiting without moving the time forward.
        clock.advance(0);
        // Read after the clock has run, since the bytes arrive on the later turn.
        if (data)
            *data = loader->data();
        EXPECT_FALSE(loader->loading());
        return events;
    }

    QTemporaryDir package;
    rt::TestClock clock;
};

TEST_F(PackagedLoadTest, ReadsTheFileOnALaterTurn)
{
    // Moves the root up one level so that application.xml lies inside the package.
    rt::ApplicationInfo::setPackageDirectory(package.path());
    QByteArray data;
    // "open" is sent from within load(), "complete" on the next turn.
    EXPECT_EQ(load(at(QStringLiteral("app:/application.xml")), &data), QStringList({"open", "|", "complete"}));
    EXPECT_EQ(data, "<application/>");
}

TEST_F(PackagedLoadTest, IgnoresWhatWouldBeSentAndDecodesThePath)
{
    // %20 becomes a blank and "?x=1" is not part of the file name, so this reads "a b.html". The
    // method, variables and body set below make no difference.
    rt::HttpRequest post = at(QStringLiteral("app:/a%20b.html?x=1"));
    post.method = rt::HttpRequest::POST;
    post.variables = {{QStringLiteral("user"), QStringLiteral("u")}};
    post.data = "body";
    QByteArray data;
    EXPECT_EQ(load(post, &data), QStringList({"open", "|", "complete"}));
    EXPECT_EQ(data, "<p/>");
}

TEST_F(PackagedLoadTest, StaysInsideThePackage)
{
    // The package is the "pages" folder here: application.xml lies one level up.
    const struct {
        // Escapes are decoded before the path is judged, so %2e%2e, %2F and %5C count as dots,
        // slash and backslash. In x/../../application.xml the first ".." cancels x and the second
        // leaves the root. An address with a host is refused although the file exists.
        const char* url;
        // The single event expected after the bar. A refused or missing file sends no "open" and
        // reports its failure on the later turn, not from inside load().
        const char* outcome;
    } cases[] = {
        {"app:/missing.html", "ioError"},
        {"app:/", "securityError"},
        {"app:/../application.xml", "securityError"},
        {"app:/x/../../application.xml", "securityError"},
        {"app:/%2e%2e/application.xml", "securityError"},
        {"app:/..%2Fapplication.xml", "securityError"},
        {"app:/..%5Capplication.xml", "securityError"},
        {"app://host/a%20b.html", "securityError"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(at(QString::fromLatin1(c.url))), QStringList({"|", QString::fromLatin1(c.outcome)})) << c.url;
}

} // namespace
