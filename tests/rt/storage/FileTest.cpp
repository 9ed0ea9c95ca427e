/*
 * Checks file entries inside and outside the storage folder, and the list of files a user picks.
 * Entries are made from a path alone, so they can exist before the file does; reading, listing and
 * deleting then act on the disk. The picker is reached through a process-wide hook, which the
 * fixture clears after each test together with the storage folder. A test clock runs the events
 * that wait for the next turn.
 */
#include "rt/storage/File.h"

#include "rt/core/Error.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/FilePicker.h"
#include "rt/storage/FileReferenceList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override { rt::ApplicationStorage::setDirectory(dir.path()); }
    void TearDown() override
    {
        rt::ApplicationStorage::reset();
        rt::FilePicker::install(nullptr);
    }
    QString path(const QString& relative) const { return QDir(dir.path()).absoluteFilePath(relative); }
    QTemporaryDir dir;
};

TEST_F(FileTest, AnEntryKnowsItsNameTypeSizeAndAddress)
{
    const rt::FilePtr file = rt::File::inStorage(QStringLiteral("u/voice/a.b.wav"));
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->exists());
    // A file that is not there has no creation date, and asking for it gives null instead of
    // throwing.
    EXPECT_EQ(file->creationDate(), nullptr);
    // The folders u and voice do not exist yet, so write() has to make them as well as the file.
    file->write("RIFF");
    EXPECT_TRUE(file->exists());
    EXPECT_EQ(file->nativePath(), path(QStringLiteral("u/voice/a.b.wav")));
    EXPECT_EQ(file->name(), "a.b.wav");
    // Only what follows the last dot counts: a.b.wav gives wav, not b.wav.
    EXPECT_EQ(file->extension(), "wav");
    EXPECT_EQ(file->type(), "wav");
    EXPECT_EQ(file->size(), 4);
    EXPECT_TRUE(file->creationDate());
    EXPECT_EQ(file->url(), QUrl::fromLocalFile(file->nativePath()).toString());
    EXPECT_TRUE(file->url().startsWith(QStringLiteral("file:///")));
    EXPECT_EQ(file->read(), "RIFF");
    // A name without a dot has a null extension, not merely an empty one.
    EXPECT_TRUE(rt::File::create(path(QStringLiteral("noext")))->extension().isNull());
    // A storage path from outside never leaves the storage.
    for (const char* refused : {"../x", "a/../../x", "/etc/passwd", ""})
        EXPECT_EQ(rt::File::inStorage(QString::fromLatin1(refused)), nullptr) << refused;
}

TEST_F(FileTest, ListsAFolderAndDeletesALinkButNotItsTarget)
{
    rt::File::inStorage(QStringLiteral("f/one.jpg"))->write("1");
    rt::File::inStorage(QStringLiteral("f/sub/two.jpg"))->write("2");
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("keep.txt"));
    rt::File::create(target)->write("mine");
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("f/link.txt"))));

    QStringList names;
    for (const rt::FilePtr& entry : rt::File::inStorage(QStringLiteral("f"))->getDirectoryListing())
        names << entry->name();
    // Sorted before comparing, so the test does not depend on the order in which the file system
    // lists entries.
    names.sort();
    // The folder sub is listed as one entry and its two.jpg is not, so the listing goes one level
    // deep.
    EXPECT_EQ(names, (QStringList{"link.txt", "one.jpg", "sub"}));
    EXPECT_THROW(rt::File::inStorage(QStringLiteral("missing"))->getDirectoryListing(), rt::IOError);
    // deleteFile() refuses a folder, and a missing file is an error as well, not a silent success.
    EXPECT_THROW(rt::File::inStorage(QStringLiteral("f/sub"))->deleteFile(), rt::IOError);
    EXPECT_THROW(rt::File::inStorage(QStringLiteral("f/none"))->deleteFile(), rt::IOError);

    rt::File::inStorage(QStringLiteral("f/link.txt"))->deleteFile();
    // Asks about the link itself, since an existence check would follow it to its target.
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("f/link.txt"))).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
}

// A picker the test answers.
struct PickerDouble : rt::FilePicker {
    void pickFiles(std::function<void(const QStringList&)> done) override
    {
        ++opened;
        // Keeps the callback instead of calling it, so the picker stays open until the test
        // answers through pending.
        pending = std::move(done);
    }
    int opened = 0;
    std::function<void(const QStringList&)> pending;
};

TEST_F(FileTest, AListOfReferencesIsWhatThePickerChose)
{
    // Has to exist before browse(), so that the delayed cancel waits for runPending().
    rt::TestClock clock;
    const auto list = rt::make<rt::FileReferenceList>();
    QStringList heard;
    for (const QString& type : {rt::FileReferenceList::SELECT, rt::FileReferenceList::CANCEL})
        list->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));

    // Without a picker: a cancel a turn later.
    EXPECT_FALSE(list->browse());
    EXPECT_TRUE(heard.isEmpty());
    clock.runPending();
    EXPECT_EQ(heard, QStringList{"cancel"});

    const auto picker = std::make_shared<PickerDouble>();
    rt::FilePicker::install(picker);
    heard.clear();
    EXPECT_TRUE(list->browse());
    EXPECT_FALSE(list->browse()) << "already open";
    // Neither file exists: the list is built from the paths alone, in the order the picker gave
    // them, which is not alphabetical.
    picker->pending({path(QStringLiteral("b.jpg")), path(QStringLiteral("a.wav"))});
    EXPECT_EQ(heard, QStringList{"select"});
    ASSERT_EQ(list->fileList().size(), 2);
    EXPECT_EQ(list->fileList()[0]->name(), "b.jpg");
    EXPECT_EQ(list->fileList()[1]->name(), "a.wav");

    EXPECT_TRUE(list->browse());
    // An empty choice is how the picker reports a cancel.
    picker->pending({});
    EXPECT_EQ(heard, (QStringList{"select", "cancel"}));
    EXPECT_EQ(list->fileList().size(), 2) << "a cancel keeps the last choice";
    // Three calls to browse() were made with this picker, but the one refused as already open
    // never reached it.
    EXPECT_EQ(picker->opened, 2);
}

} // namespace
