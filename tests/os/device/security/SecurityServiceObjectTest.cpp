/*
 * Runs the local object of "securityService" against a development server and a temporary storage
 * directory, and checks the operations' answers together with the cache files left on disk. A read
 * is answered from the cached file if there is one, and the server's reply then rewrites that
 * file; without a file the reply itself is the answer. Whatever the server causes arrives through
 * the event loop, so those cases wait for it, while cache answers and file faults are already set
 * when the call returns. The fixture's `reply` and `calls` are shared with the server's handler.
 */
#include "os/device/security/service/SecurityServiceObject.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/device/DeviceClasses.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "rt/core/Error.h"
#include "rt/storage/ApplicationStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace rpctest;
using devservertest::waitUntil;
using os::device::security::service::SecurityServiceObject;

// The service "securityService" with the local object the compiled-in
// context names, against a development server whose "getUserXML" answers
// `reply`; the application storage is a directory of its own.
struct SecurityServiceObjectTest : RpcTest {
    void SetUp() override
    {
        RpcTest::SetUp();
        // Registered before loadContext(), because the context names its objects by class.
        os::device::registerDeviceClasses();
        ASSERT_TRUE(storage.isValid());
        // The directory is state of the whole process, so TearDown() has to reset it after
        // pointing it at this case's folder.
        rt::ApplicationStorage::setDirectory(storage.path());
        loadContext();
        // With no service object factory set, the local object is the one from the context. The
        // cast needs the manager's local factory to be a LocalServiceFactory.
        std::dynamic_pointer_cast<os::ui::rpc::local::LocalServiceFactory>(
            ServiceManager::getInstance()->localServiceFactory())
            ->setServiceObjectFactory(nullptr);
        // The handler reads `reply` when a request comes in, not here, so a case can change the
        // answer halfway through. Each request adds one line to `calls`, its arguments joined with
        // "|".
        server.destinations().add(QStringLiteral("securityServiceRO"), QStringLiteral("getUserXML"),
                                  [this](const rt::ValueList& args, devserver::Session&) {
                                      QStringList texts;
                                      for (const Value& arg : args)
                                          texts << arg.toString();
                                      calls << texts.join(u'|');
                                      return Value(reply);
                                  });
        QString error;
        // A failed start leaves SetUp() here; gtest then skips the test body but still runs
        // TearDown(), which copes with an empty `service`.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        setServer(Value(server.baseUrl()));
        service = rt::make<Service>(QStringLiteral("securityService"));
    }
    void TearDown() override
    {
        // The service is let go while the storage directory and the base fixture's state are still
        // in place. The server and the temporary folder are members and live on until the fixture
        // is destroyed.
        service.reset();
        rt::ApplicationStorage::reset();
        RpcTest::TearDown();
    }

    QString path(const QString& relative) const { return storage.filePath(relative); }
    QString read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
    }
    // Makes the missing folders first, since opening a file for writing does not create them. The
    // file is closed on return, so its content is there for the next call. A failed ASSERT leaves
    // only this helper, not the calling test.
    void write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Without arguments, domain and user are null strings, which stand for the file
    // "application/domain/user.xml" as long as the controller has no name of its own.
    IOperationPtr getUserXML(const QString& domain = QString(), const QString& user = QString())
    {
        return service->invokeLocal(QStringLiteral("getUserXML"),
                                    {QStringLiteral(""), domain, user, QStringLiteral("<user acl=\"true\"/>")});
    }

    QTemporaryDir storage;
    devserver::DevServer server;
    QString reply = QStringLiteral("<user name=\"server\"/>");
    QStringList calls;
    std::shared_ptr<Service> service;
};

TEST_F(SecurityServiceObjectTest, IsTheLocalObjectOfTheSecurityService)
{
    EXPECT_TRUE(service->local().is<SecurityServiceObject>());
    EXPECT_EQ(service->local().as<SecurityServiceObject>()->service(), service);
    for (const char* name : {"login", "logout", "getUsersXML"}) {
        const IOperationPtr op = service->invokeLocal(QString::fromLatin1(name), {QStringLiteral("a")});
        // Empties what the previous name recorded. The listeners are added after the call has
        // returned and must hear the result at once, as nothing here turns the event loop.
        heard.clear();
        op->addOperationListener(recorder(QStringLiteral("op")), recorder(QStringLiteral("op")));
        EXPECT_EQ(heard, QStringList{QStringLiteral("op:result")}) << name;
        EXPECT_TRUE(op->result().isNullish()) << name;
    }
}

TEST_F(SecurityServiceObjectTest, ACachedFileIsAnsweredAtOnceAndRewrittenByTheServersReply)
{
    write(QStringLiteral("application/domain/user.xml"), "<user name=\"cached\"/>");
    const IOperationPtr op = getUserXML();
    // Checked before any waiting, so this answer can only come from the file.
    EXPECT_EQ(op->result().toString(), QStringLiteral("<user name=\"cached\"/>"));

    ASSERT_TRUE(waitUntil([&] { return read(QStringLiteral("application/domain/user.xml")) == reply; }));
    // One request, with the null domain and user sent as empty texts: three empty arguments and
    // the document join to "|||" followed by the document.
    EXPECT_EQ(calls, QStringList{QStringLiteral("|||<user acl=\"true\"/>")});
    // The caller's answer stays the cached one.
    EXPECT_EQ(op->result().toString(), QStringLiteral("<user name=\"cached\"/>"));
}

TEST_F(SecurityServiceObjectTest, WithoutACachedFileTheServersReplyIsTheAnswerAndIsCached)
{
    // The controller's name replaces "application" as the top folder: "vesk", domain "vesk.cn" and
    // user "城" give "vesk/vesk.cn/城.xml". Letters outside ASCII are kept as they are.
    controller->setName(QStringLiteral("vesk"));
    const IOperationPtr op = getUserXML(QStringLiteral("vesk.cn"), QString::fromUtf8("城"));
    EXPECT_TRUE(op->result().isNullish());
    // Waits for a fault too, so that a failed request ends the wait and shows up in the next check
    // instead of running into the time limit.
    ASSERT_TRUE(waitUntil([&] { return !op->result().isNullish() || !op->fault().isNullish(); }));
    EXPECT_EQ(op->result().toString(), reply);
    EXPECT_EQ(read(QString::fromUtf8("vesk/vesk.cn/城.xml")), reply);

    // A reply without a document leaves the cache as it is.
    reply = QString();
    const IOperationPtr empty =
        service->invokeLocal(QStringLiteral("updateUserXML"), {QStringLiteral(""), QStringLiteral("vesk.cn"),
                                                               QString::fromUtf8("城"), QStringLiteral("<user/>")});
    // This answer brings no document to look for in result(), so the wait is for the listener's
    // entry in `heard`.
    heard.clear();
    empty->addOperationListener(recorder(QStringLiteral("caller")), recorder(QStringLiteral("caller")));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QStringList{QStringLiteral("caller:result")});
    EXPECT_EQ(read(QString::fromUtf8("vesk/vesk.cn/城.xml")), QStringLiteral("<user name=\"server\"/>"));
}

TEST_F(SecurityServiceObjectTest, FileErrorsBecomeTheOperationsFault)
{
    // A file where the domain's folder has to be: nothing can be written below it.
    write(QStringLiteral("application/blocked"), "not a folder");
    // The target would be "application/blocked/u.xml", below a plain file. The fault is set by the
    // time invokeLocal() returns.
    const IOperationPtr set = service->invokeLocal(
        QStringLiteral("setUserXML"), {QStringLiteral(""), QStringLiteral("blocked"), QStringLiteral("u"), reply});
    EXPECT_FALSE(set->fault().isNullish());
    // A cache that cannot be read (a folder of that name).
    QDir().mkpath(path(QStringLiteral("application/domain/user.xml")));
    // Something exists under the cache file's name but cannot be read. That is a fault at once,
    // unlike a missing file, which leaves the operation open until the server replies.
    const IOperationPtr get = getUserXML();
    EXPECT_FALSE(get->fault().isNullish());
    EXPECT_TRUE(get->result().isNullish());

    // The server's reply still reaches the caller when it cannot be cached.
    const IOperationPtr fetched = getUserXML(QStringLiteral("blocked"), QStringLiteral("u"));
    // Nothing can exist at "application/blocked/u.xml", so this counts as not cached and the reply
    // is awaited. Failing to store it afterwards must not turn the result into a fault.
    heard.clear();
    fetched->addOperationListener(recorder(QStringLiteral("caller")), recorder(QStringLiteral("caller")));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QStringList{QStringLiteral("caller:result")});
    EXPECT_EQ(fetched->result().toString(), reply);
}

TEST_F(SecurityServiceObjectTest, UserNamesFromOutsideStayOneFileInsideTheStorage)
{
    // Each row gives domain, user and the expected path below the storage. An empty domain or user
    // falls back to "domain" or "user". Separators and control characters become "%" and two hex
    // digits, so "../.." stays one folder, "..%2F..". Dots are encoded only when they are the
    // whole name, which is why ".x" and the dots in "..%2Fx" stay.
    const struct {
        const char* domain;
        // A QString because one name contains a NUL: its length of 5 has to be given, or the text
        // would end after "b".
        QString user;
        const char* file;
    } cases[] = {
        {"", QString(), "application/domain/user.xml"},
        {"d", QStringLiteral("../x"), "application/d/..%2Fx.xml"},
        {"d", QStringLiteral("a/b"), "application/d/a%2Fb.xml"},
        {"d", QStringLiteral("a\\b"), "application/d/a%5Cb.xml"},
        // The escape itself is escaped: "a%2Fb" is another user than "a/b".
        {"d", QStringLiteral("a%2Fb"), "application/d/a%252Fb.xml"},
        {"d", QString::fromUtf8("a\nb\0c", 5), "application/d/a%0Ab%00c.xml"},
        {"../..", QStringLiteral("u"), "application/..%2F../u.xml"},
        {"d", QStringLiteral(".x"), "application/d/.x.xml"},
        // The folder itself and its parent are names like others, encoded whole.
        {".", QStringLiteral("u"), "application/%2E/u.xml"},
        {"d", QStringLiteral(".."), "application/d/%2E%2E.xml"},
    };
    for (const auto& c : cases) {
        // Only computes the path, storage directory included; no file is made for these names.
        const QString file = SecurityServiceObject::cacheFile(QString::fromLatin1(c.domain), c.user);
        EXPECT_EQ(file, path(QString::fromUtf8(c.file))) << c.file;
    }
    // Through the service: the file of "../x" is written where it belongs.
    const IOperationPtr set = service->invokeLocal(
        QStringLiteral("setUserXML"), {QStringLiteral(""), QStringLiteral("d"), QStringLiteral("../x"), reply});
    EXPECT_TRUE(set->fault().isNullish());
    EXPECT_EQ(read(QStringLiteral("application/d/..%2Fx.xml")), reply);
    // Taken as a path, "d/../x.xml" would have landed here, one folder too high.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("application/x.xml"))));
}

TEST_F(SecurityServiceObjectTest, TheCachedDocumentIsTheUsersAloneAndWiderRightsAreNarrowed)
{
    QDir().mkpath(path(QStringLiteral("application/d")));
    // 0x7777 sets read, write and execute in all four of Qt's groups: owner, user, group and
    // others. As the folder already exists with these rights, the call has to narrow them, not
    // just create it properly.
    QFile::setPermissions(path(QStringLiteral("application/d")), QFileDevice::Permissions(0x7777));
    const IOperationPtr set = service->invokeLocal(
        QStringLiteral("setUserXML"), {QStringLiteral(""), QStringLiteral("d"), QStringLiteral("u"), reply});
    EXPECT_TRUE(set->fault().isNullish());
    // Read and write for the owner, 0600 in Unix terms, is what the file may have. The folders are
    // expected to have execute as well, 0700, since a folder cannot be entered without it.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto mask = [](QFileDevice::Permissions p) {
        // The owner's and the others' bits (Qt repeats the owner's as the user's).
        return p & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    EXPECT_EQ(mask(QFileInfo(path(QStringLiteral("application/d/u.xml"))).permissions()), owner);
    for (const char* folder : {"application", "application/d"})
        EXPECT_EQ(mask(QFileInfo(path(QString::fromLatin1(folder))).permissions()), owner | QFileDevice::ExeOwner)
            << folder;

    // A new object starts out not authenticated, and the property can be set by name through a
    // Value, with the C++ getter seeing the change.
    const auto object = rt::make<SecurityServiceObject>();
    EXPECT_FALSE(object->authenticated());
    rt::Value(object).set(QStringLiteral("authenticated"), rt::Value(true));
    EXPECT_TRUE(object->authenticated());
}

} // namespace
