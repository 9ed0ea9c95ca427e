#include "os/device/persistence/FileManager.h"

#include "../DeviceTestSupport.h"
#include "os/device/Device.h"
#include "os/ui/mvc/UiApplicationController.h"
#include "rt/core/Error.h"

#include <QDir>
#include <QFile>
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
    EXPECT_FALSE(Device::applicationController());
    const auto controller = rt::make<os::ui::mvc::UiApplicationController>();
    EXPECT_EQ(Device::applicationController(), controller);
}

TEST_F(FileManagerTest, TheTemporaryDirectoryIsMadeOnDemandAndDeletedWithItsContents)
{
    // Nothing made, nothing to delete.
    files->deleteTempDirectory();

    const QString temp = files->tempDirectory();
    ASSERT_TRUE(QDir(temp).exists());
    EXPECT_EQ(files->tempDirectory(), temp);
    files->writeFileUTFBytes(temp + QStringLiteral("/a/b.txt"), QStringLiteral("x"));
    ASSERT_TRUE(QFile::exists(temp + QStringLiteral("/a/b.txt")));

    files->deleteTempDirectory();
    EXPECT_FALSE(QDir(temp).exists());
    // Forgotten: the next read makes another one.
    const QString next = files->tempDirectory();
    EXPECT_NE(next, temp);
    EXPECT_TRUE(QDir(next).exists());

    files->deleteTempDirectory(true);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(QDir(next).exists());
}

TEST_F(FileManagerTest, ReadsAndWritesTextAsUtf8AndRaisesFileErrors)
{
    const QString file = storage.filePath(QStringLiteral("deep/er/note.xml"));
    files->writeFileUTFBytes(file, QStringLiteral("abc"));
    files->writeFileUTFBytes(file, QStringLiteral("城"), true);
    EXPECT_EQ(files->readFileUTFBytes(file), QStringLiteral("abc城"));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray("abc\xE5\x9F\x8E"));
    raw.close();
    files->writeFileUTFBytes(file, QStringLiteral("d"));
    EXPECT_EQ(files->readFileUTFBytes(file), QStringLiteral("d"));

    EXPECT_THROW(files->readFileUTFBytes(storage.filePath(QStringLiteral("none.xml"))), rt::IOError);
    // A file where a folder has to be.
    EXPECT_THROW(files->writeFileUTFBytes(file + QStringLiteral("/inner.xml"), QStringLiteral("x")), rt::IOError);
}

} // namespace
