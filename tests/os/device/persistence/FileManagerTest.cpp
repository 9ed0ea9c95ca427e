/*
 * Exercises the device's file manager on real directories: the temporary directory and its life,
 * the user directory, text and byte access, and which files it agrees to delete. The cases write
 * through the manager and look at the result with QFile, QDir or rt::File, so that a mistake in
 * the manager is not hidden by its own reading. Background deletions run on Qt's global thread
 * pool, which a case has to wait for before it looks at the disk. Property change events tell
 * whether a directory was newly set or only read again.
 */
#include "os/device/persistence/FileManager.h"

#include "../DeviceTestSupport.h"
#include "os/device/Device.h"
#include "os/ui/mvc/UiApplicationController.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

using os::device::Device;
using os::device::persistence::FileManager;

struct FileManagerTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        files = FileManager::getInstance();
    }
    std::shared_ptr<FileManager> files;
};

TEST_F(FileManagerTest, TheFacadeAnswersTheOneFileManagerAndApplicationController)
{
    EXPECT_EQ(Device::fileManager(), files);
    EXPECT_EQ(FileManager::getInstance(), files);
    // Null until a controller exists. Making one is enough for the facade to find it; no call
    // registers it here.
    EXPECT_FALSE(Device::applicationController());
    const auto controller = rt::make<os::ui::mvc::UiApplicationController>();
    EXPECT_EQ(Device::applicationController(), controller);
}

TEST_F(FileManagerTest, TheTemporaryDirectoryIsMadeOnDemandAndDeletedWithItsContents)
{
    // Nothing made, nothing to delete.
    files->deleteTempDirectory();

    const QString temp = files->tempDirectory()->nativePath();
    ASSERT_TRUE(QDir(temp).exists());
    // A second read gives the same directory; a new one is made only after a deletion.
    EXPECT_EQ(files->tempDirectory()->nativePath(), temp);
    // The folder "a" does not exist yet, so the write has to make it. It also gives the deletion
    // below a nested file to remove.
    files->writeFileUTFBytes(temp + QStringLiteral("/a/b.txt"), QStringLiteral("x"));
    ASSERT_TRUE(QFile::exists(temp + QStringLiteral("/a/b.txt")));

    files->deleteTempDirectory();
    EXPECT_FALSE(QDir(temp).exists());
    // Forgotten: the next read makes another one.
    const QString next = files->tempDirectory()->nativePath();
    EXPECT_NE(next, temp);
    EXPECT_TRUE(QDir(next).exists());

    // With true the deletion runs on the thread pool. Without the wait the check could look at the
    // directory while it is still being removed.
    files->deleteTempDirectory(true);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(QDir(next).exists());
}

TEST_F(FileManagerTest, ReadsAndWritesTextAsUtf8AndRaisesFileErrors)
{
    const QString file = storage.filePath(QStringLiteral("deep/er/note.xml"));
    files->writeFileUTFBytes(file, QStringLiteral("abc"));
    // The last argument appends. Without it, as in the later write of "d", the old content is
    // replaced as a whole.
    files->writeFileUTFBytes(file, QStringLiteral("城"), true);
    EXPECT_EQ(files->readFileUTFBytes(file), QStringLiteral("abc城"));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The character takes three bytes in UTF-8, E5 9F 8E, so the file holds six bytes. They are
    // read raw because a wrong encoding used both ways would still give the right text back.
    EXPECT_EQ(raw.readAll(), QByteArray("abc\xE5\x9F\x8E"));
    raw.close();
    files->writeFileUTFBytes(file, QStringLiteral("d"));
    EXPECT_EQ(files->readFileUTFBytes(file), QStringLiteral("d"));

    EXPECT_THROW(files->readFileUTFBytes(storage.filePath(QStringLiteral("none.xml"))), rt::IOError);
    // A file where a folder has to be.
    EXPECT_THROW(files->writeFileUTFBytes(file + QStringLiteral("/inner.xml"), QStringLiteral("x")), rt::IOError);
}

TEST_F(FileManagerTest, DeletesOnlyTheAppsOwnFilesAndNeverALinksTarget)
{
    const auto made = [](const QString& path) {
        const rt::FilePtr file = rt::File::create(path);
        file->write("x");
        return file;
    };
    QTemporaryDir outside;
    // Lies outside both the temporary directory and the storage, so it stands for a file that
    // belongs to the user and must stay.
    const rt::FilePtr own = made(outside.filePath(QStringLiteral("mine.jpg")));
    const rt::FilePtr inTemp = made(files->tempDirectory()->nativePath() + QStringLiteral("/cap.jpg"));
    const rt::FilePtr inUser = made(storage.filePath(QStringLiteral("vesk/vesk/demo/report/a.wav")));
    const rt::FilePtr asyncTemp = made(files->tempDirectory()->nativePath() + QStringLiteral("/later.jpg"));
    ASSERT_TRUE(QFile::link(own->nativePath(), storage.filePath(QStringLiteral("link.jpg"))));
    // A folder of the storage that is a link to elsewhere is elsewhere.
    ASSERT_TRUE(QFile::link(outside.path(), storage.filePath(QStringLiteral("away"))));

    rt::LogCapture log;
    // Neither null nor a file that does not exist raises an error.
    files->deleteTempFile(rt::Value::null());
    files->deleteTempFile(rt::Value(rt::File::create(storage.filePath(QStringLiteral("missing.jpg")))));
    files->deleteTempFile(rt::Value(inTemp));
    // A plain path is accepted as well as a file object.
    files->deleteTempFile(rt::Value(inUser->nativePath()));
    files->deleteTempFile(rt::Value(asyncTemp), true);
    files->deleteTempFile(rt::Value(own));
    // The path reads as if it were inside the storage, but "away" is a link, so this is the same
    // mine.jpg as above. The place has to be judged after following the folder's link.
    files->deleteTempFile(rt::Value(rt::File::create(storage.filePath(QStringLiteral("away/mine.jpg")))));
    // Here the last component is the link. The link itself lies in the storage and may go, while
    // the file it points to may not.
    files->deleteTempFile(rt::Value(rt::File::create(storage.filePath(QStringLiteral("link.jpg")))));
    QThreadPool::globalInstance()->waitForDone();

    EXPECT_FALSE(inTemp->exists());
    EXPECT_FALSE(inUser->exists());
    EXPECT_FALSE(asyncTemp->exists());
    EXPECT_TRUE(own->exists()) << "a user's own file stays";
    EXPECT_FALSE(QFileInfo(storage.filePath(QStringLiteral("link.jpg"))).isSymLink()) << "the link goes";
    EXPECT_EQ(own->read(), "x") << "its target stays";
    // One message for mine.jpg named directly and one for the same file reached through "away".
    EXPECT_EQ(log.messages().filter(QStringLiteral("stays")).size(), 2);
    // A folder is refused with an error, even one inside the storage.
    EXPECT_THROW(files->deleteTempFile(rt::Value(storage.filePath(QStringLiteral("vesk")))), rt::IOError);
}

} // namespace

namespace {

TEST_F(FileManagerTest, TheUserDirectoryIsOneComponentPerNameAndStaysOnceRead)
{
    const auto controller = rt::make<os::ui::mvc::UiApplicationController>();
    controller->setName(QStringLiteral("vesk"));
    // Nobody is signed in, so the path ends at the application's name.
    EXPECT_EQ(files->userDirectory()->nativePath(), QDir(storage.path()).absoluteFilePath(QStringLiteral("vesk")));
    EXPECT_FALSE(files->userDirectory()->exists()) << "not made by reading it";

    // The directory is kept once it has been read, so a signed-in user can only be tried with a
    // new manager.
    rt::Singletons::resetAll();
    rt::ApplicationStorage::setDirectory(storage.path());
    const auto again = rt::make<os::ui::mvc::UiApplicationController>();
    again->setName(QStringLiteral("vesk"));
    again->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("a/b")}})));
    const auto manager = FileManager::getInstance();
    QStringList heard;
    manager->addEventListener(QStringLiteral("propertyChange"),
                              rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    const QString user = manager->userDirectory()->nativePath();
    // The slash in "a/b" is written as %2F, so the name stays one folder and cannot add a level to
    // the path.
    EXPECT_EQ(user, QDir(storage.path()).absoluteFilePath(QStringLiteral("vesk/a%2Fb")));
    again->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("other")}})));
    EXPECT_EQ(manager->userDirectory()->nativePath(), user) << "kept after a later sign-in";
    manager->setUserDirectory(rt::File::create(storage.filePath(QStringLiteral("elsewhere"))));
    // The first event comes from the first read of the user directory, the second from setting it.
    // Reading it again after the other sign-in adds none.
    EXPECT_EQ(heard, (QStringList{"propertyChange", "propertyChange"}));
}

TEST_F(FileManagerTest, BytesAreReadIntoTheirPlaceAndWrittenWholeOrAppended)
{
    const rt::FilePtr file = rt::File::create(storage.filePath(QStringLiteral("deep/bytes.bin")));
    files->writeFileBytes(rt::Value(file), rt::ByteArray::create("abc"));
    files->writeFileBytes(rt::Value(file), rt::ByteArray::create("de"), true);
    EXPECT_EQ(file->read(), "abcde");

    // A null array makes the manager create one. Offset 0 and length 2 give "ab"; with no length,
    // as in the next line, the whole file is read.
    EXPECT_EQ(files->readFileBytes(rt::Value(file), nullptr, 0, 2)->data(), "ab");
    EXPECT_EQ(files->readFileBytes(rt::Value(file))->data(), "abcde");
    const auto into = rt::ByteArray::create("xyz");
    // Offset 3 is the end of "xyz", so the first two bytes of the file land at places 3 and 4. The
    // array passed in is the one returned, and its position stays 0.
    EXPECT_EQ(files->readFileBytes(rt::Value(file->nativePath()), into, 3, 2), into);
    EXPECT_EQ(into->data(), "xyzab") << "offset is the place in the array";
    EXPECT_EQ(into->position(), 0u);
    // The file has five bytes; asking for six raises instead of returning fewer.
    EXPECT_THROW(files->readFileBytes(rt::Value(file), nullptr, 0, 6), rt::IOError) << "past the end";
    EXPECT_THROW(files->readFileBytes(rt::Value(storage.filePath(QStringLiteral("none.bin")))), rt::IOError);
}

TEST_F(FileManagerTest, TheTemporaryDirectoryIsAFileAndDeletingNothingMakesNothing)
{
    QStringList heard;
    files->addEventListener(QStringLiteral("propertyChange"),
                            rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    // Nothing has been made yet, so there is no change to report and no directory is created just
    // to be deleted.
    files->deleteTempDirectory();
    EXPECT_TRUE(heard.isEmpty());
    const rt::FilePtr temp = files->tempDirectory();
    // The same file object is returned, and this read raises no event.
    EXPECT_EQ(files->tempDirectory(), temp);
    EXPECT_TRUE(temp->isDirectory());
    files->deleteTempDirectory(true);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(temp->exists());
    // The old object still names the deleted directory, while this read makes a new one and raises
    // the third event.
    EXPECT_NE(files->tempDirectory()->nativePath(), temp->nativePath());
    EXPECT_EQ(heard.size(), 3) << "made, forgotten, made";
}

} // namespace
