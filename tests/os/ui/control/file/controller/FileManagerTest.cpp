/*
 * Exercises static helpers that type, name, store, list, load and compress files. The string and
 * number helpers run as plain tests; the rest use the storage fixture, so what saveFile writes can
 * be checked on disk through path(). Loading and compressing answer through callbacks: those cases
 * create a TestClock first, start the calls, and read what the callbacks recorded after
 * runPending.
 */
#include "os/ui/control/file/controller/FileManager.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/control/file/controller/FileStorageTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using os::ui::control::file::controller::FileManager;

TEST(FileManagerTest, AFileIsTypedByTheFirstKindItsNameMentions)
{
    // Kinds are tried in a fixed order, whatever the position in the name: "mp4.jpg" is an image
    // although mp4 comes first, and "wav.mp4" is voice although it ends in mp4. A name that
    // mentions no kind, even an empty one, is a plain "file".
    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {".jpg", "image"},    {"Photo.PNG", "image"}, {".wav", "voice"}, {"clip.mp3", "voice"}, {".mov", "video"},
        {"mp4.jpg", "image"}, {"wav.mp4", "voice"},   {".txt", "file"},  {"", "file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileManager::getFileMediaType(QString::fromLatin1(c.name)), QString::fromLatin1(c.type)) << c.name;
}

TEST(FileManagerTest, SizesAreDecimalWithOneTenthRoundedHalfUp)
{
    // Units step by 1000, and the step up needs more than 1000 of the smaller unit: 1000000 stays
    // "1000.0K" while 1000001 becomes "1.0M". Rounding comes after the unit is chosen, so 999999
    // is 999.999K and shows as "1000.0K". 1050 is 1.05K and rounds up to "1.1K".
    const struct {
        double bytes;
        const char* label;
    } cases[] = {
        {0, "0.0K"},         {250, "0.3K"},        {999, "1.0K"},     {1050, "1.1K"},
        {999999, "1000.0K"}, {1000000, "1000.0K"}, {1000001, "1.0M"}, {1500000, "1.5M"},
        {1e9, "1000.0M"},    {3.2e9, "3.2G"},      {1049999, "1.0M"}, {1050000, "1.1M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileManager::formatSize(c.bytes), QString::fromLatin1(c.label)) << c.bytes;
}

TEST(FileManagerTest, NamesAreTheLastPieces)
{
    EXPECT_EQ(FileManager::getFileName("a/b/c.jpg"), "c.jpg");
    EXPECT_EQ(FileManager::getFileName("c.jpg"), "c.jpg");
    // A trailing slash leaves an empty last piece, which is returned as it is rather than falling
    // back to "voice".
    EXPECT_EQ(FileManager::getFileName("http://h/voice/"), "");
    EXPECT_EQ(FileManager::getFileExtension("a.b.mp3"), "mp3");
    // Without a dot the whole name is the last piece, so callers can't take a non-empty result as
    // proof of an extension.
    EXPECT_EQ(FileManager::getFileExtension("noext"), "noext");
}

using uitest::FileStorageTest;

TEST_F(FileStorageTest, TheUserDirectoryIsThreeComponentsOrShareBeforeASignIn)
{
    EXPECT_EQ(FileManager::getUserDirectory(), "/vesk/d/share");
    // The slash in the name is encoded; left alone it would split the principal into two folders
    // and add a fourth component.
    signIn(QStringLiteral("a/b"));
    EXPECT_EQ(FileManager::getUserDirectory(), "/vesk/d/a%2Fb");
    signIn(QStringLiteral(".."));
    // "../x" needs just its slash encoded, since "..%2Fx" is an ordinary folder name. A component
    // that is exactly ".." has no slash to encode, so its dots become "%2E%2E".
    controller->setDomain(QStringLiteral("../x"));
    EXPECT_EQ(FileManager::getUserDirectory(), "/vesk/..%2Fx/%2E%2E");
}

TEST_F(FileStorageTest, SavesIntoMissingFoldersAndRefusesPathsThatLeave)
{
    rt::LogCapture log;
    // saveFile returns a generic value and savedFile turns it into the file; none of the folders
    // on this path exist yet.
    const rt::FilePtr saved =
        FileManager::savedFile(FileManager::saveFile(QStringLiteral("vesk/d/u/broadcast/a.wav"), "RIFF"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nativePath(), path(QStringLiteral("vesk/d/u/broadcast/a.wav")));
    // Folders count as existing too, not just files.
    EXPECT_TRUE(FileManager::fileExits(QStringLiteral("vesk/d/u/broadcast")));
    // A second save replaces the content in place, and the handle from the first save reads the
    // new bytes.
    EXPECT_TRUE(FileManager::saveFile(QStringLiteral("vesk/d/u/broadcast/a.wav"), "WAVE").toBoolean());
    EXPECT_EQ(saved->read(), "WAVE");
    // A remote path's ".." stays inside or fails as a write does.
    for (const char* refused : {"../outside.jpg", "vesk/../../outside.jpg", "/tmp/outside.jpg"}) {
        // Failure is a null value, not an exception. The second path goes one folder down and two
        // up, which ends one level above the storage.
        EXPECT_TRUE(FileManager::saveFile(QString::fromLatin1(refused), "x").isNull()) << refused;
        EXPECT_FALSE(FileManager::fileExits(QString::fromLatin1(refused))) << refused;
    }
    EXPECT_TRUE(log.contains(QStringLiteral("saveFile ioError")));
    // Looks at the disk directly, because fileExits refuses such a path and would answer false
    // even if the file had been written.
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).absoluteFilePath(QStringLiteral("../outside.jpg"))));
}

TEST_F(FileStorageTest, ListsOneFolderOfTheUserOrNullWhenItIsMissing)
{
    // Signing in comes first: the listing starts from the user's directory, here /vesk/d/u.
    signIn(QStringLiteral("u"));
    FileManager::saveFile(QStringLiteral("vesk/d/u/pics/a.jpg"), "a");
    FileManager::saveFile(QStringLiteral("vesk/d/u/pics/b/c.jpg"), "c");
    FileManager::saveFile(QStringLiteral("other/x/y.jpg"), "y");
    const rt::ArrayPtr files = FileManager::getUserFiles(QStringLiteral("/pics"));
    ASSERT_TRUE(files);
    QStringList names;
    for (const rt::Value& entry : files->items())
        names << entry.as<rt::File>()->name();
    names.sort();
    // The folder "b" is listed as an entry, but c.jpg inside it is not, so the listing does not
    // descend.
    EXPECT_EQ(names, (QStringList{"a.jpg", "b"}));
    // A base without its leading "/" still loses its first character.
    EXPECT_EQ(FileManager::getUserFiles(QStringLiteral("/x"), rt::Value("/other"))->length(), 1);
    EXPECT_EQ(FileManager::getUserFiles(QStringLiteral("/x"), rt::Value("xother"))->length(), 1);
    EXPECT_EQ(FileManager::getUserFiles(QStringLiteral("/missing")), nullptr);
    // Three steps up from /vesk/d/u would reach the storage root itself; the answer is null, as
    // for a missing folder.
    EXPECT_EQ(FileManager::getUserFiles(QStringLiteral("/../../..")), nullptr);
}

TEST_F(FileStorageTest, LoadsLocalFilesAsBytesAndPicturesFromALaterTurn)
{
    rt::TestClock clock;
    // Unequal sides, so that swapped width and height would show in "p 4x3".
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    const rt::FilePtr picture = FileManager::savedFile(FileManager::saveFile(QStringLiteral("p.png"), png));
    const rt::FilePtr text = FileManager::savedFile(FileManager::saveFile(QStringLiteral("t.txt"), "text"));
    QStringList heard;
    // The fault callback receives the caller's own parameters, which is how a caller tells several
    // pending loads apart.
    const auto fault = [&heard](const rt::Value& parameters) { heard << "fault " + parameters.toString(); };
    FileManager::getFileByteArray(text->url(), rt::Value("t"), [&](const rt::Value& p, const QByteArray& bytes) {
        heard << p.toString() + u' ' + QString::fromLatin1(bytes);
    });
    FileManager::getImageBitmapData(picture->url(), rt::Value("p"), [&](const rt::Value& p, const QImage& image) {
        heard << p.toString() + QStringLiteral(" %1x%2").arg(image.width()).arg(image.height());
    });
    // This file loads but does not decode as a picture, and that ends in the same fault callback
    // as a failed load.
    FileManager::getImageBitmapData(text->url(), rt::Value("no picture"), nullptr, fault);
    FileManager::getFileByteArray(text->url() + QStringLiteral("-missing"), rt::Value("missing"), nullptr, fault);
    FileManager::getFileByteArray(QStringLiteral("ftp://h/x"), rt::Value("ftp"), nullptr, fault);
    // Nothing may be reported inside the calls themselves, not even the unsupported ftp address.
    EXPECT_TRUE(heard.isEmpty());
    clock.runPending();
    // Sorted because the order in which the loads finish is not part of the check.
    heard.sort();
    EXPECT_EQ(heard, (QStringList{"fault ftp", "fault missing", "fault no picture", "p 4x3", "t text"}));
}

TEST_F(FileStorageTest, CompressesToAJpegPerCallEvenWithinOneMillisecond)
{
    // Both calls have to fall within one millisecond of this clock for their file names to
    // collide.
    rt::TestClock clock;
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QList<std::pair<rt::FilePtr, QImage>> results;
    const auto result = [&results](const rt::Value& file, const QImage& image) {
        results.append({file.as<rt::File>(), image});
    };
    FileManager::compressImage(photo, result);
    FileManager::compressImage(photo, result);
    int faults = 0;
    // An empty image has nothing to compress, so it faults, and with null parameters.
    FileManager::compressImage(QImage(), result, [&faults](const rt::Value& parameters) {
        EXPECT_TRUE(parameters.isNull());
        ++faults;
    });
    clock.runPending();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(faults, 1);
    const qint64 now = static_cast<qint64>(rt::Date::currentTime());
    // The first file is named after the current time alone; the second finds that name taken and
    // gets "-1" before the extension.
    EXPECT_EQ(results[0].first->name(), QStringLiteral("%1.jpg").arg(now));
    EXPECT_EQ(results[1].first->name(), QStringLiteral("%1-1.jpg").arg(now));
    for (const auto& [file, image] : results) {
        EXPECT_EQ(file->parent()->nativePath(), path(QStringLiteral("compressedImage")));
        // FF D8 are the two bytes a JPEG stream starts with.
        EXPECT_TRUE(file->read().startsWith("\xff\xd8"));
        EXPECT_EQ(image.size(), photo.size());
    }
    EXPECT_EQ(QDir(path(QStringLiteral("compressedImage"))).entryList(QDir::Files).size(), 2);

    // A write that fails reaches the fault callback.
    QFile::remove(path(QStringLiteral("compressedImage")) + QStringLiteral("/") + results[0].first->name());
    QDir(path(QStringLiteral("compressedImage"))).removeRecursively();
    // A plain file now holds the folder's name, so the folder can't be created and the write has
    // to fail. The real folder must be gone before this line.
    rt::File::create(path(QStringLiteral("compressedImage")))->write("a file where the folder goes");
    FileManager::compressImage(photo, result, [&faults](const rt::Value&) { ++faults; });
    clock.runPending();
    EXPECT_EQ(faults, 2);
}

TEST_F(FileStorageTest, ACopyIsKnownByTheAddressItWasSavedFrom)
{
    FileManager::saveFile(QStringLiteral("vesk/d/u/live/a.wav"), "first");
    // The source address is recorded separately from the content; saving alone does not set it.
    FileManager::setCopySource(QStringLiteral("vesk/d/u/live/a.wav"), QStringLiteral("http://f/voice/x/a.wav"));
    EXPECT_TRUE(FileManager::isCopyOf(QStringLiteral("vesk/d/u/live/a.wav"), QStringLiteral("http://f/voice/x/a.wav")));
    // The whole address is compared: both end in a.wav and differ just in the folder, x against y.
    EXPECT_FALSE(FileManager::isCopyOf(QStringLiteral("vesk/d/u/live/a.wav"), QStringLiteral("http://f/voice/y/a.wav")))
        << "another clip of the same name";
    // Nothing was saved or recorded for b.wav, which answers false rather than raising.
    EXPECT_FALSE(FileManager::isCopyOf(QStringLiteral("vesk/d/u/live/b.wav"), QStringLiteral("http://f/b.wav")));
}

} // namespace
