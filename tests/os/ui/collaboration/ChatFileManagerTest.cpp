// The chat's file operations: types (phones' videos included), size labels
// and names, the user's folder without a domain, and storage paths that
// name anything but plain segments refused.
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/control/file/controller/FileStorageTestSupport.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using os::ui::collaboration::file::controller::FileManager;

// Pins the exact results of the name and size helpers, including the less obvious ones.
TEST(ChatFileManagerTest, TypesSizesAndNamesOfFiles)
{
    // The type is found by looking for a known extension anywhere in the text, ignoring case, so
    // "png-notes.txt" is an image. The order of the checks decides when several match: "a.gif.mp4"
    // is an image and "x.wav3gp" a voice file, not videos. ".jpeg" does not contain "jpg" and
    // stays a plain file.
    const struct {
        const char* text;
        const char* type;
    } types[] = {{".JPG", "image"},          {".Png", "image"},      {".MP3", "voice"}, {".jpeg", "file"},
                 {"clip.3gp", "video"},      {".3GP", "video"},      {".mov", "video"}, {".m4a", "file"},
                 {"png-notes.txt", "image"}, {"a.gif.mp4", "image"}, {"", "file"},      {"x.wav3gp", "voice"}};
    for (const auto& t : types)
        EXPECT_EQ(FileManager::getFileMediaType(QString::fromLatin1(t.text)), t.type) << t.text;

    // Units step by 1000, and a limit belongs to the smaller unit: 1000000 is still "1000.0K", one
    // byte more gives "1.0M". Bytes are shown as K, so 999 rounds to "1.0K", and nothing lies
    // above G.
    const struct {
        double bytes;
        const char* label;
    } sizes[] = {{0, "0.0K"},       {999, "1.0K"},    {1500, "1.5K"},  {1e6, "1000.0K"},
                 {1000001, "1.0M"}, {1e9, "1000.0M"}, {1.5e9, "1.5G"}, {2e12, "2000.0G"}};
    for (const auto& s : sizes)
        EXPECT_EQ(FileManager::formatSize(s.bytes), s.label) << s.bytes;

    EXPECT_EQ(FileManager::getFileName("a/b/c.wav"), "c.wav");
    EXPECT_EQ(FileManager::getFileName("c.wav"), "c.wav");
    // A path ending in a slash has an empty last part, which is returned as it is.
    EXPECT_EQ(FileManager::getFileName("a/b/"), "");
    EXPECT_EQ(FileManager::getFileExtension("clip.tar.wav"), "wav");
    // Without a dot the whole name comes back, not an empty string.
    EXPECT_EQ(FileManager::getFileExtension("nodot"), "nodot");
}

using ChatFileStorageTest = uitest::FileStorageTest;

TEST_F(ChatFileStorageTest, TheUsersFolderHasNoDomainAndItsChatFolderIsListed)
{
    signIn(QStringLiteral("demo"));
    EXPECT_EQ(FileManager::getUserDirectory(), "/vesk/demo");
    // A folder that does not exist gives null rather than an empty array, so callers must test for
    // it.
    EXPECT_EQ(FileManager::getUserFiles(QStringLiteral("/chat")), nullptr) << "never stored a chat file";
    ASSERT_TRUE(FileManager::saveFile(QStringLiteral("vesk/demo/chat/a.jpg"), "first").toBoolean());
    ASSERT_TRUE(FileManager::saveFile(QStringLiteral("vesk/demo/chat/a.jpg"), "2").toBoolean());
    EXPECT_EQ(rt::File::inStorage(QStringLiteral("vesk/demo/chat/a.jpg"))->read(), "2") << "replaced whole";
    // True for a folder as well as for a file.
    EXPECT_TRUE(FileManager::fileExits(QStringLiteral("vesk/demo/chat")));
    const rt::ArrayPtr files = FileManager::getUserFiles(QStringLiteral("/chat"));
    ASSERT_TRUE(files);
    ASSERT_EQ(files->length(), 1);
    EXPECT_EQ(files->at(0).as<rt::File>()->name(), "a.jpg");

    // A user name is one component, never a way out of its folder.
    signIn(QStringLiteral("../u"));
    // The slash is escaped, which makes the name a single component. Its dots may stay, because
    // "..%2Fu" no longer means the parent folder; the bare name ".." below has its dots escaped
    // too.
    EXPECT_EQ(FileManager::getUserDirectory(), "/vesk/..%2Fu");
    signIn(QStringLiteral(".."));
    EXPECT_EQ(FileManager::getUserDirectory(), "/vesk/%2E%2E");
    EXPECT_EQ(FileManager::getUserFiles(QStringLiteral("/chat")), nullptr);
}

TEST_F(ChatFileStorageTest, PathsWithAnythingButPlainSegmentsAreRefused)
{
    signIn(QStringLiteral("demo"));
    // A valid file that some of the refused paths would reach if they were normalised; its content
    // is compared at the end.
    ASSERT_TRUE(FileManager::saveFile(QStringLiteral("vesk/demo/chat/x"), "x").toBoolean());
    rt::LogCapture log;
    const QString refused[] = {QStringLiteral("../x"),
                               QStringLiteral("vesk/demo/../x"),
                               QStringLiteral("a\\b"),
                               QStringLiteral(""),
                               QStringLiteral("."),
                               QStringLiteral("vesk/./demo/chat/x"),
                               QStringLiteral("vesk//demo"),
                               QStringLiteral("/vesk/demo/chat/x"),
                               QStringLiteral("vesk/demo/chat/x") + QChar(u'\0')};
    for (const QString& path : refused) {
        // A refusal is a null result, in contrast to the true of a successful save.
        EXPECT_TRUE(FileManager::saveFile(path, "bad").isNull()) << path.toStdString();
        EXPECT_FALSE(FileManager::fileExits(path)) << path.toStdString();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("saveFile ioError")));
    EXPECT_EQ(rt::File::inStorage(QStringLiteral("vesk/demo/chat/x"))->read(), "x");
    // Looks at the disk directly: nothing was written beside the storage folder, and the backslash
    // was not taken as a separator.
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).absoluteFilePath(QStringLiteral("../x"))));
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).absoluteFilePath(QStringLiteral("a/b"))));
    for (const QString& folder : {QStringLiteral("/../.."), QStringLiteral("/a\\b"), QStringLiteral("/")})
        EXPECT_EQ(FileManager::getUserFiles(folder), nullptr) << folder.toStdString();

    // Nobody signed in: no folder of nobody.
    controller->setPrincipal(rt::Value::null());
    EXPECT_EQ(FileManager::getUserFiles(QStringLiteral("/chat")), nullptr);
}

} // namespace
