// The upload queue against the development server (signed in as demo) and
// against a recording server of the test's own, all on one event loop.
#include "os/ui/control/file/controller/FileUploadController.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/net/HttpLoader.h"
#include "rt/net/HttpRequest.h"
#include "rt/remoting/SessionCookies.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/FilePicker.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test::upload {

// Stands in for the device layer's file manager: records what the queue asks
// it to delete.
class DeviceFileManagerDouble : public rt::Object {
    RT_OBJECT
public:
    // One instance serves the whole test run, so its list carries over between cases unless it is
    // cleared.
    static std::shared_ptr<DeviceFileManagerDouble> getInstance()
    {
        static const auto instance = rt::make<DeviceFileManagerDouble>();
        return instance;
    }
    // Notes the name and leaves the file on disk untouched.
    void deleteTempFile(const rt::Value& file, bool /*async*/) { deleted << file.as<rt::File>()->name(); }
    QStringList deleted;
};

// Registered under the device layer's class name, with both methods reachable by name, so that a
// lookup of that name finds the double.
RT_DEFINE_CLASS(DeviceFileManagerDouble, "os.device.persistence::FileManager", b)
{
    b.base<rt::Object>()
        .method("deleteTempFile", &DeviceFileManagerDouble::deleteTempFile)
        .staticMethod("getInstance",
                      [](const rt::ValueList&) { return rt::Value(DeviceFileManagerDouble::getInstance()); });
}

} // namespace test::upload

namespace {

using devservertest::waitUntil;
using os::ui::control::file::controller::FileManager;
using os::ui::control::file::controller::FileUploadController;
using os::ui::control::file::vo::UploadFileVO;
using os::ui::control::file::vo::UploadFileVOPtr;
using rpctest::Value;
using test::upload::DeviceFileManagerDouble;

// Keeps the callback instead of opening a dialog; a test plays the user's choice by calling
// pending with native paths.
struct PickerDouble : rt::FilePicker {
    void pickFiles(std::function<void(const QStringList&)> done) override { pending = std::move(done); }
    std::function<void(const QStringList&)> pending;
};

// Runs the queue with a development server that checks sessions and folders, and a recorder that
// keeps the requests it gets. Uploads go to the development server unless a case calls
// setUrl(recorderUrl()). Events from the queue are gathered as text lines in heard.
struct FileUploadControllerTest : rpctest::RpcTest {
    QTemporaryDir storage;
    devserver::DevServer server;
    uitest::UploadRecorder recorder;
    std::shared_ptr<FileUploadController> queue;
    QStringList heard;

    void SetUp() override
    {
        RpcTest::SetUp();
        rt::registerClasses<DeviceFileManagerDouble>();
        // The double outlives each case, so deletions noted by an earlier one are dropped here.
        DeviceFileManagerDouble::getInstance()->deleted.clear();
        rt::ApplicationStorage::setDirectory(storage.path());
        server.users().setIterations(1000);
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        QString error;
        // The server has to be running before the lines below build addresses from its base URL
        // and sign in there.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        ASSERT_TRUE(recorder.listen());
        setServer(Value(server.baseUrl()));
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("vesk"));
        signInAsDemo();
        setFileServer(server.baseUrl() + devserver::DevServer::FILE_SERVER_PATH);
        queue = rt::make<FileUploadController>();
        uitest::hearUploads(*queue, heard);
    }
    void TearDown() override
    {
        // The queue goes first, while the picker, the storage and the base fixture it may use are
        // still in place.
        queue.reset();
        rt::FilePicker::install(nullptr);
        rt::ApplicationStorage::reset();
        RpcTest::TearDown();
    }
    void signInAsDemo()
    {
        ASSERT_TRUE(uitest::signInOnServer(QStringLiteral("demo"), [](const auto& done) { return waitUntil(done); }));
        // Signing in on the server yields the session; the principal set here supplies the "demo"
        // at the end of the queue's path.
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), Value("demo")}})));
    }
    void setFileServer(const QString& address) { uitest::setFileServer(*metamodel(), address); }
    // Writes a real file into the case's storage. Using the same name again overwrites the earlier
    // content.
    rt::FilePtr file(const QString& name, const QByteArray& content)
    {
        const rt::FilePtr made = rt::File::inStorage(QStringLiteral("tmp/") + name);
        made->write(content);
        return made;
    }
    QString recorderUrl() const { return recorder.url(); }
    // Upload states in list order: "0" not sent, "1" uploaded, "2" failed.
    QStringList states() const
    {
        QStringList out;
        for (int i = 0; i < queue->uploadFiles()->length(); ++i)
            out << queue->uploadFiles()->getItemAt(i).as<UploadFileVO>()->uploadState();
        return out;
    }
    // Counts whole lines, so "uploadComplete" without its file name would not match.
    int count(const QString& line) const { return static_cast<int>(heard.count(line)); }
};

TEST_F(FileUploadControllerTest, ThreeFilesGoUpAtOnceAndComeBackByteEqual)
{
    // The name outside ASCII has to survive both the upload and the download address.
    const rt::ArrayPtr files = rt::Array::create({Value(file(QStringLiteral("a.jpg"), QByteArray(70000, 'a'))),
                                                  Value(file(QStringLiteral("b.wav"), "RIFF b")),
                                                  Value(file(QString::fromUtf8("照片.png"), "PNG c"))});
    queue->addFiles(Value(files), QStringLiteral("id-1"));
    // One signal per file, sent inside addFiles before the event loop has run.
    EXPECT_EQ(heard, QStringList(3, QStringLiteral("uploadProgress")));
    for (const Value& f : files->items())
        EXPECT_TRUE(f.as<rt::File>()->uploading()) << "all three under way together";
    // Adds up the three counts because the uploads may finish in any order.
    ASSERT_TRUE(waitUntil([&] {
        return count(QStringLiteral("uploadComplete a.jpg")) + count(QStringLiteral("uploadComplete b.wav")) +
                   count(QString::fromUtf8("uploadComplete 照片.png")) ==
               3;
    }));
    EXPECT_EQ(states(), (QStringList{"1", "1", "1"}));
    EXPECT_TRUE(queue->isUploadComplete());
    // The first "/file" belongs to the file server's address; "/file/put" is what the queue
    // appends.
    EXPECT_EQ(queue->url(), server.baseUrl() + QStringLiteral("/file/file/put"));
    // Application name, domain and principal, in that order; the first two happen to be equal
    // here.
    EXPECT_EQ(queue->path(), "vesk/vesk/demo");
    for (int i = 0; i < 3; ++i) {
        const auto item = queue->uploadFiles()->getItemAt(i).as<UploadFileVO>();
        // The id given to addFiles is put on each item of the batch.
        EXPECT_EQ(item->id(), "id-1");
        EXPECT_EQ(item->localURL(), files->at(i).as<rt::File>()->url());
        rt::HttpRequest back;
        // Stored files are read back from the file server's address, the queue's path and the
        // item's name.
        back.url = FileUploadController::getFileServerURL() + u'/' + queue->path() + u'/' + item->name();
        const auto loader = rt::HttpLoader::create();
        bool ended = false;
        // Just completion is heard, so a failed download shows up as a wait that runs out.
        loader->addEventListener(rt::Event::COMPLETE,
                                 rt::Listener::function([&](const rt::EventPtr&) { ended = true; }));
        loader->load(back);
        ASSERT_TRUE(waitUntil([&] { return ended; })) << back.url.toStdString();
        EXPECT_EQ(loader->data(), files->at(i).as<rt::File>()->read());
    }
}

TEST_F(FileUploadControllerTest, TheDataObjectsKeysAreFieldsAndItsPathWins)
{
    queue->setUrl(recorderUrl());
    // The data object has its own "path", which must replace the controller's instead of being
    // sent beside it.
    queue->setData(
        rt::toValue(rt::PlainObject::create({{QStringLiteral("path"), Value("x")}, {QStringLiteral("k"), Value(0)}})));
    queue->addFiles(Value(file(QStringLiteral("a.jpg"), "a")));
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadComplete a.jpg")) == 1; }));
    ASSERT_EQ(recorder.received.size(), 1);
    // Fields keep the object's order and the file comes last. The number 0 goes out as an empty
    // value, "k=", not as "k=0".
    EXPECT_EQ(recorder.received[0].fields, (QStringList{"path=x", "k=", "Filedata=a.jpg"}));
    EXPECT_TRUE(recorder.received[0].cookie.isEmpty()) << "the session never goes to another server";

    // Without data: the controller's path.
    queue->setData(Value::null());
    queue->setPath(QStringLiteral("vesk/demo/report"));
    queue->addFiles(Value(file(QStringLiteral("b.jpg"), "b")));
    // Waits for the request to arrive, not for the upload to complete, since the fields are
    // already known then.
    ASSERT_TRUE(waitUntil([&] { return recorder.received.size() == 2; }));
    EXPECT_EQ(recorder.received[1].fields, (QStringList{"path=vesk/demo/report", "Filedata=b.jpg"}));
}

TEST_F(FileUploadControllerTest, AServerErrorFailsTheItemAndAReUploadSendsItAgain)
{
    queue->setUrl(recorderUrl());
    // The recorder fails one request and accepts the next, so the same file can fail and then
    // succeed.
    recorder.failuresLeft = 1;
    queue->addFiles(Value(file(QStringLiteral("a.jpg"), "a")));
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadFailed a.jpg")) == 1; }));
    EXPECT_EQ(states(), QStringList{"2"});
    // An address that matches no item is ignored without an error.
    queue->reUpload(QStringLiteral("nothing/else.jpg"));
    EXPECT_EQ(recorder.received.size(), 1);
    // The first call restarts the failed item; the second finds it running and does nothing. The
    // recorder therefore sees two requests in total, the failed one and one repeat.
    queue->reUpload(QStringLiteral("vesk/demo/a.jpg"));
    queue->reUpload(QStringLiteral("vesk/demo/a.jpg"));
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadComplete a.jpg")) == 1; }));
    EXPECT_EQ(states(), QStringList{"1"});
    EXPECT_EQ(recorder.received.size(), 2) << "a running item is not sent twice";
    // Neither a named re-upload nor a general start sends an item in state "1" again.
    queue->reUpload(QStringLiteral("a.jpg"));
    queue->startUpload();
    EXPECT_EQ(recorder.received.size(), 2) << "an uploaded item stays";
    // The running flag lives on the file held in the item's data, and it must be cleared once the
    // upload has ended.
    EXPECT_FALSE(queue->uploadFiles()->getItemAt(0).as<UploadFileVO>()->data().as<rt::File>()->uploading());
}

TEST_F(FileUploadControllerTest, TheServerRefusesStrangersOthersFoldersAndClimbing)
{
    const struct {
        QString path;
        bool signedOut;
    } cases[] = {
        {QStringLiteral("vesk/other"), false},
        {QStringLiteral("../escape"), false},
        {QStringLiteral("vesk/demo"), true},
    };
    for (const auto& c : cases) {
        // The rows wait for the same line, so an old "uploadFailed r.jpg" would satisfy the next
        // row at once.
        heard.clear();
        // Nothing signs in again afterwards, so the signed-out row has to stay last.
        if (c.signedOut)
            rt::remoting::SessionCookies::getInstance()->clear(server.endpoint());
        queue->setPath(c.path);
        queue->addFiles(Value(file(QStringLiteral("r.jpg"), "r")));
        ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadFailed r.jpg")) == 1; }))
            << c.path.toStdString();
        // A fresh list keeps the failed r.jpg of this row away from the next.
        queue->setUploadFiles(rt::ArrayCollection::create());
    }
    // Besides the failure event, the disk must show that nothing was written beside the server's
    // folder.
    EXPECT_FALSE(QFile::exists(QDir(server.files().folder()).filePath(QStringLiteral("../escape"))));
}

TEST_F(FileUploadControllerTest, WithoutAnUploadServerEveryItemFailsATurnLater)
{
    // The queue was made while an address was set, yet its url ends up empty below: without a
    // setUrl, the address is not fixed at construction.
    setFileServer(QString());
    EXPECT_TRUE(FileUploadController::getFileServerURL().isNull());
    queue->addFiles(Value(
        rt::Array::create({Value(file(QStringLiteral("a.jpg"), "a")), Value(file(QStringLiteral("b.jpg"), "b"))})));
    // addFiles returns before any failure is reported, so a caller sees the items listed first.
    EXPECT_EQ(count(QStringLiteral("uploadFailed a.jpg")), 0);
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadFailed b.jpg")) == 1; }));
    // Once b.jpg has failed, a.jpg must have failed as well: one failure does not stop the rest.
    EXPECT_EQ(count(QStringLiteral("uploadFailed a.jpg")), 1);
    EXPECT_EQ(states(), (QStringList{"2", "2"}));
    EXPECT_TRUE(queue->url().isEmpty());
}

TEST_F(FileUploadControllerTest, TheFileServersAddressIsTheModelsTextUnchanged)
{
    const struct {
        QString element;
        QString expected;
    } cases[] = {
        {QStringLiteral("https://files.example/file"), QStringLiteral("https://files.example/file")},
        {QStringLiteral("http://h:8080/a/"), QStringLiteral("http://h:8080/a/")},
    };
    for (const auto& c : cases) {
        setFileServer(c.element);
        EXPECT_EQ(FileUploadController::getFileServerURL(), c.expected);
        EXPECT_EQ(rt::make<FileUploadController>()->url(), c.expected + QStringLiteral("/file/put"));
    }
    // The sample model's server, after its server variable is replaced.
    QFile sample(QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/user.xml"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // The placeholder is replaced in the text before parsing, so the model receives a finished
    // address.
    const auto user =
        uitest::xml(QString::fromUtf8(sample.readAll()).replace(QStringLiteral("${server}"), server.baseUrl()));
    metamodel()->setXML(user->child(QStringLiteral("application"))->first());
    EXPECT_EQ(FileUploadController::getFileServerURL(), server.baseUrl() + QStringLiteral("/file"));
}

TEST_F(FileUploadControllerTest, StoppingCancelsAndRemovingDeletesThroughTheDeviceLayer)
{
    queue->setUrl(recorderUrl());
    queue->addFiles(Value(
        rt::Array::create({Value(file(QStringLiteral("a.jpg"), "a")), Value(file(QStringLiteral("b.jpg"), "b"))})));
    // Drops the signals sent while adding, leaving just those caused by stopping.
    heard.clear();
    queue->stopUpload();
    // One progress signal for each stopped item, then a single cancel for the whole queue.
    EXPECT_EQ(heard, (QStringList{"uploadProgress", "uploadProgress", "uploadCancel"}));
    // Stopped items return to "0", not "2": a cancelled upload does not count as a failure.
    EXPECT_EQ(states(), (QStringList{"0", "0"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(queue->uploadFiles()->getItemAt(i).as<UploadFileVO>()->data().as<rt::File>()->uploading());
    EXPECT_FALSE(queue->isUploadComplete());

    // States "2", "2", "1", "0": only the uploaded one stays.
    const auto item = [](const QString& name, const QString& state) {
        // The file bears the item's name because the double records the name of the file, not of
        // the item.
        auto made = rt::make<UploadFileVO>();
        made->setName(name);
        made->setUploadState(state);
        made->setData(Value(rt::File::create(name)));
        return made;
    };
    queue->setUploadFiles(rt::ArrayCollection::create());
    const UploadFileVOPtr kept = item(QStringLiteral("c"), UploadFileVO::UPLOADED);
    for (const UploadFileVOPtr& i :
         {item(QStringLiteral("a"), UploadFileVO::FAILED), item(QStringLiteral("b"), UploadFileVO::FAILED), kept,
          item(QStringLiteral("d"), UploadFileVO::NOT_SENT)})
        queue->uploadFiles()->addItem(Value(i));
    // The unsent item "d" is removed too, although the method's name speaks of failed ones.
    queue->removeFailedUploadFiles();
    ASSERT_EQ(queue->uploadFiles()->length(), 1);
    EXPECT_EQ(queue->uploadFiles()->getItemAt(0).as<UploadFileVO>(), kept);
    // "a" and "b" are neighbours, so a forward walk that removed by index without stepping back
    // would skip "b". The file of the kept item must not be deleted.
    EXPECT_EQ(DeviceFileManagerDouble::getInstance()->deleted, (QStringList{"a", "b", "d"}));
}

TEST_F(FileUploadControllerTest, APickerSelectionLeavesOutListedNamesAndAlwaysSignals)
{
    queue->setUrl(recorderUrl());
    recorder.failuresLeft = 1;
    queue->addFiles(Value(file(QStringLiteral("a.jpg"), "a")));
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadFailed a.jpg")) == 1; }));
    const auto picker = std::make_shared<PickerDouble>();
    rt::FilePicker::install(picker);

    heard.clear();
    // Without arguments the picker is asked and the call returns; the list changes when the
    // selection arrives.
    queue->addFiles();
    ASSERT_TRUE(picker->pending);
    picker->pending(
        {file(QStringLiteral("a.jpg"), "again")->nativePath(), file(QStringLiteral("n.jpg"), "n")->nativePath()});
    // One signal comes from starting n.jpg and one from the selection itself; the last part of
    // this case shows the second alone.
    EXPECT_EQ(heard, (QStringList{"uploadProgress", "uploadProgress"}));
    EXPECT_EQ(queue->uploadFiles()->length(), 2) << "a.jpg is listed, even failed";
    // Waiting until n.jpg is done keeps its events out of the next count.
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadComplete n.jpg")) == 1; }));

    heard.clear();
    queue->addFiles();
    picker->pending({file(QStringLiteral("n.jpg"), "n")->nativePath()});
    EXPECT_EQ(heard, QStringList{"uploadProgress"}) << "nothing added, still a signal";
}

TEST_F(FileUploadControllerTest, AddingToNoListRaisesAndLateEndsAreIgnored)
{
    queue->setUrl(recorderUrl());
    const rt::FilePtr sent = file(QStringLiteral("a.jpg"), "a");
    queue->addFiles(Value(sent));
    // Takes the list away while a.jpg is still being sent.
    queue->setUploadFiles(nullptr);
    EXPECT_THROW(queue->addFiles(Value(file(QStringLiteral("b.jpg"), "b"))), rt::Error);
    // The end of the upload still clears the file's running flag, even though the queue no longer
    // lists the item.
    ASSERT_TRUE(waitUntil([&] { return recorder.received.size() == 1 && !sent->uploading(); }));
    EXPECT_EQ(count(QStringLiteral("uploadComplete a.jpg")), 0);
    // With no list there is nothing left to wait for, so the queue counts as complete.
    EXPECT_TRUE(queue->isUploadComplete());
}

TEST(UploadFileVOTest, AnItemWritesItsFileElementAndAnnouncesChanges)
{
    auto item = rt::make<UploadFileVO>();
    EXPECT_EQ(item->uploadState(), "0");
    item->setName(QStringLiteral("a.jpg"));
    item->setLabel(QStringLiteral("照片"));
    item->setSize(12);
    item->setUrl(QStringLiteral("/vesk/vesk/demo/report/a.jpg"));
    // The upload state is not among the attributes; it belongs to the running queue, not to the
    // stored element.
    EXPECT_EQ(
        uitest::markup(item->getXML()),
        QString::fromUtf8("<file name=\"a.jpg\" label=\"照片\" size=\"12\" url=\"/vesk/vesk/demo/report/a.jpg\"/>"));
    // Listening starts after the setters above, so their changes are not logged.
    uitest::EventLog log(*item, {"propertyChange"});
    item->setUploadState(QStringLiteral("1"));
    // Setting the same value again must not announce a second change.
    item->setUploadState(QStringLiteral("1"));
    EXPECT_EQ(log.lines, QStringList{"propertyChange:uploadState"});
}

} // namespace
