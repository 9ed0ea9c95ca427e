/*
 * Checks a store of named entries that lives in memory and is written to a file on the next turn,
 * on flush() or when the open stores are dropped. Most tests change entries, drop the stores
 * through Singletons::resetAll() and open them again to see what reached the disk. Others damage
 * the file, inject faults or put a folder in its way, and check that old data is kept and the
 * trouble is told once. Where a real exit or a second writer matters, the test binary starts
 * itself again as a child that shares the temporary folder.
 */
#include "rt/storage/SharedObject.h"

#include "rt/amf/Amf3.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Array.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/dates/Date.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/StoreFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SharedObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::ApplicationStorage::setDirectory(dir.path());
        rt::Singletons::resetAll();
    }
    void TearDown() override
    {
        // The order matters: dropping the stores may write what they still hold, so the faults are
        // lifted first, and the storage folder is reset only when the stores are gone.
        rt::StoreFile::injectFaults({});
        rt::Singletons::resetAll();
        rt::ApplicationStorage::reset();
    }

    // What a new run of the program sees: the open stores go (writing what
    // they hold, as at exit) and the next getLocal reads the file again.
    static rt::SharedObjectPtr reopen(const QString& name = QStringLiteral("persistence"))
    {
        rt::Singletons::resetAll();
        return rt::SharedObject::getLocal(name, QStringLiteral("/"));
    }

    // Gives the bytes on disk without opening the store. A missing file and an empty one look the
    // same here.
    static QByteArray fileBytes(const rt::SharedObjectPtr& store)
    {
        QFile file(store->filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only
    // this helper, and the calling test goes on.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Runs this test binary again as one of the child programs below.
    QProcess* startChild(const QString& mode)
    {
        auto* child = new QProcess();
        // The fixture owns the process from here on; the pointer returned below is only borrowed
        // and is good until the fixture goes.
        children.emplace_back(child);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Parent and child work on the same folder, which is how one sees what the other wrote.
        environment.insert(QStringLiteral("VESK_STORAGE_DIR"), dir.path());
        environment.insert(QStringLiteral("VESK_SHARED_OBJECT_CHILD"), mode);
        // The child has to print its warnings, since a test counts them on its standard error.
        environment.insert(QStringLiteral("VESK_LOG"), QStringLiteral("warn"));
        child->setProcessEnvironment(environment);
        // The filter must match the name of the child test at the end. That test carries the
        // DISABLED_ prefix to stay out of normal runs, so the second option is needed to run it
        // here.
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=SharedObjectChild.DISABLED_Run"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
        return child;
    }

    static void expectSucceeded(QProcess& child)
    {
        // waitForFinished() returns false for a process that has already ended, so it is called
        // only while the child is still starting or running. The limit is 60000 ms, one minute.
        if (child.state() != QProcess::NotRunning) {
            ASSERT_TRUE(child.waitForFinished(60000));
        }
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }

    // Declared before the children and so destroyed after them: QProcess kills a child that is
    // still running before the folder it writes to is removed.
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> children;
};

TEST_F(SharedObjectTest, EntriesComeBackWithTheirTypesInTheNextRun)
{
    const auto store = rt::SharedObject::getLocal(QStringLiteral("persistence"), QStringLiteral("/"));
    const rt::PlainObjectPtr data = store->data();
    data->set("server", QStringLiteral("http://电台.example/app"));
    data->set("count", 3);
    data->set("ratio", 0.25);
    data->set("autoLogin", true);
    // A null entry keeps its key and must come back, unlike the entry deleted below, which must
    // not.
    data->set("nothing", rt::Value::null());
    data->set("since", rt::Date::create(1704067200000.0));
    data->set("audits", rt::Array::of({1, QStringLiteral("two")}));
    // The length is given because the first byte is zero and would otherwise end the text.
    data->set("token", rt::ByteArray::create(QByteArray("\x00\xff", 2)));
    data->set("gone", 1);
    ASSERT_TRUE(data->deleteKey("gone"));

    // There is no flush() before this: the changes reach the file when reopen() drops the open
    // stores.
    const rt::PlainObjectPtr read = reopen()->data();
    // Keys come back in the order they were first set.
    EXPECT_EQ(read->keys(),
              QStringList({"server", "count", "ratio", "autoLogin", "nothing", "since", "audits", "token"}));
    EXPECT_EQ(read->get("server").toString(), "http://电台.example/app");
    // AMF3 writes integers and doubles differently, so 3 has to come back as an int and not only
    // as an equal number.
    EXPECT_TRUE(read->get("count").isInt());
    EXPECT_EQ(read->get("count").toInt(), 3);
    EXPECT_EQ(read->get("ratio").toNumber(), 0.25);
    EXPECT_TRUE(read->get("autoLogin").isBoolean());
    EXPECT_TRUE(read->get("nothing").isNull());
    ASSERT_TRUE(read->get("since").is<rt::Date>());
    EXPECT_EQ(read->get("since").as<rt::Date>()->time(), 1704067200000.0);
    ASSERT_TRUE(read->get("audits").is<rt::Array>());
    EXPECT_EQ(read->get("audits").as<rt::Array>()->join(), "1,two");
    ASSERT_TRUE(read->get("token").is<rt::ByteArray>());
    EXPECT_EQ(read->get("token").as<rt::ByteArray>()->data(), QByteArray("\x00\xff", 2));
}

TEST_F(SharedObjectTest, ABurstOfChangesIsWrittenOnceOnTheNextTurn)
{
    // Takes over the turns of the loop, so the scheduled write happens when runPending() is called
    // and the state before it can be seen.
    rt::TestClock clock;
    const auto store = rt::SharedObject::getLocal(QStringLiteral("settings"));
    store->data()->set("a", 1);
    store->data()->set("b", 2);
    EXPECT_FALSE(QFile::exists(store->filePath()));
    EXPECT_TRUE(store->isDirty());

    // The count is of callbacks run: two changes, but one scheduled write.
    EXPECT_EQ(clock.runPending(), 1);
    EXPECT_FALSE(store->isDirty());
    const QByteArray written = fileBytes(store);
    EXPECT_FALSE(written.isEmpty());

    // Nothing changed: nothing to write; a later change schedules a new write.
    EXPECT_EQ(clock.runPending(), 0);
    store->data()->set("c", 3);
    EXPECT_EQ(clock.runPending(), 1);
    EXPECT_EQ(reopen(QStringLiteral("settings"))->data()->keys(), QStringList({"a", "b", "c"}));
}

TEST_F(SharedObjectTest, TheSameStoreForTheSamePlace)
{
    const auto root = rt::SharedObject::getLocal(QStringLiteral("persistence"), QStringLiteral("/"));
    // Leaving out the path means the same as "/", and both calls return the very same object. Two
    // objects for one file would overwrite each other's entries.
    EXPECT_EQ(rt::SharedObject::getLocal(QStringLiteral("persistence")), root);
    EXPECT_NE(rt::SharedObject::getLocal(QStringLiteral("persistence"), QStringLiteral("/user")), root);
    // The slash at the end keeps a neighbouring folder whose name merely begins the same way from
    // passing.
    EXPECT_TRUE(root->filePath().startsWith(QDir(dir.path()).absolutePath() + u'/'));
}

TEST_F(SharedObjectTest, RefusesNamesAndPathsThatLeaveTheStorage)
{
    // Names are refused with an exception, not escaped. A space, a colon and a question mark are
    // refused like the separators.
    for (const char* name : {"", "a/b", "a\\b", "a b", "x:y", "q?"})
        EXPECT_THROW(rt::SharedObject::getLocal(QString::fromUtf8(name)), rt::ArgumentError) << name;
    // The second path goes down before it climbs, so a look at its start alone would not catch it.
    for (const char* path : {"../..", "/a/../../b", "..\\x"})
        EXPECT_THROW(rt::SharedObject::getLocal(QStringLiteral("x"), QString::fromUtf8(path)), rt::ArgumentError)
            << path;
}

TEST_F(SharedObjectTest, AnUnreadableFileGivesAnEmptyStoreAndAWarning)
{
    const auto good = rt::SharedObject::getLocal(QStringLiteral("persistence"));
    good->data()->set("server", QStringLiteral("http://example.org"));
    good->data()->set("list", rt::Array::of({1, 2, 3}));
    ASSERT_TRUE(good->flush());
    const QByteArray valid = fileBytes(good);
    // Twelve bytes come before the entries, so anything longer holds at least some of them. The
    // edits below count on that.
    ASSERT_GT(valid.size(), 12);
    QByteArray badLength = valid;
    // Bytes 4 to 7 hold the length. Changing the last of them makes the stated length disagree
    // with what follows.
    badLength[7] = static_cast<char>(badLength[7] + 1);
    // Keeps the size, so the length still fits while the checksum and the entries are both
    // overwritten.
    QByteArray badPayload = valid.left(8) + QByteArray(valid.size() - 8, '\x0a');
    // A well-formed file whose value is an array, not a table of entries.
    QByteArray notAnObject = valid.left(8) + QByteArray("\x09\x01\x01", 3);
    notAnObject[7] = 3;
    // One letter of the server's text changed: still a value, but not the one written.
    QByteArray flipped = valid;
    // Lengths and markers still fit here, so the checksum is what has to notice the change.
    flipped[valid.indexOf("example")] = 'E';

    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"foreign", QByteArray("{\"server\":\"x\"}")},
        {"truncated payload", valid.left(valid.size() - 3)},
        {"truncated header", valid.left(5)},
        {"length mismatch", badLength},
        {"garbage payload", badPayload},
        {"not an object", notAnObject},
        {"flipped byte", flipped},
    };
    const QString aside = good->filePath() + QStringLiteral(".corrupt");
    for (const auto& [label, bytes] : cases) {
        // Drops the open store before the bad bytes are planted. The other way round, it could
        // write its own entries over them, and getLocal would hand back the store already open
        // instead of reading the file.
        rt::Singletons::resetAll();
        writeFile(good->filePath(), bytes);
        rt::LogCapture log;
        rt::SharedObjectPtr store;
        ASSERT_NO_THROW(store = rt::SharedObject::getLocal(QStringLiteral("persistence"))) << label;
        EXPECT_TRUE(store->data()->keys().isEmpty()) << label;
        EXPECT_TRUE(log.contains(QStringLiteral("starts empty"))) << label;
        // The warning has to name the place where the bad file went, so that a user can find it.
        EXPECT_TRUE(log.contains(aside)) << label;
        // The store is usable; the bad file stays beside it, untouched by the next write.
        store->data()->set("server", QStringLiteral("again"));
        ASSERT_TRUE(store->flush()) << label;
        EXPECT_EQ(reopen()->data()->get("server").toString(), "again") << label;
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << label;
        EXPECT_EQ(kept.readAll(), bytes) << label;
        // Frees the name for the next case, which would otherwise be set aside under a numbered
        // one.
        kept.remove();
    }

    // A second bad file does not take the place of the first.
    for (int i = 0; i < 2; ++i) {
        rt::Singletons::resetAll();
        writeFile(good->filePath(), QByteArray("bad"));
        rt::SharedObject::getLocal(QStringLiteral("persistence"));
    }
    EXPECT_TRUE(QFile::exists(aside));
    // The first keeps .corrupt and the second gets .corrupt.2, so neither is lost.
    EXPECT_TRUE(QFile::exists(aside + QStringLiteral(".2")));
}

TEST_F(SharedObjectTest, AFileThatCannotBeOpenedIsSetAsideOrElseNeverWritten)
{
    const auto first = rt::SharedObject::getLocal(QStringLiteral("persistence"));
    first->data()->set("server", QStringLiteral("http://example.org"));
    ASSERT_TRUE(first->flush());
    const QByteArray saved = fileBytes(first);
    const QString path = first->filePath();
    const QString aside = path + QStringLiteral(".corrupt");

    // Opening fails (as a permission or an I/O error would have it): the
    // file is set aside whole, and the store starts empty beside it.
    rt::Singletons::resetAll();
    rt::StoreFile::injectFaults({.open = true});
    {
        rt::LogCapture log;
        const auto store = rt::SharedObject::getLocal(QStringLiteral("persistence"));
        EXPECT_TRUE(store->data()->keys().isEmpty());
        EXPECT_TRUE(log.contains(aside));
        store->data()->set("server", QStringLiteral("new"));
        // The open fault concerns reading: writing the new file still works while it is set.
        ASSERT_TRUE(store->flush());
    }
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), saved);
    kept.close();
    // Lifted before the store is opened again, or the new file would be set aside in its turn.
    rt::StoreFile::injectFaults({});
    EXPECT_EQ(reopen()->data()->get("server").toString(), "new");

    // Neither opened nor moved: nothing is written over it, told once.
    ASSERT_TRUE(QFile::remove(path));
    // Puts the first file back in its place, so the second half starts from the same saved bytes.
    ASSERT_TRUE(QFile::rename(aside, path));
    rt::Singletons::resetAll();
    rt::StoreFile::injectFaults({.open = true, .move = true});
    {
        rt::LogCapture log;
        const auto store = rt::SharedObject::getLocal(QStringLiteral("persistence"));
        EXPECT_TRUE(store->writesHeld());
        store->data()->set("server", QStringLiteral("lost?"));
        EXPECT_FALSE(store->flush());
        store->data()->set("other", 1);
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(store->data()->get("other").toInt(), 1) << "the entries stay in memory";
        // Opening the store and two refused flushes together give one message that names the file.
        EXPECT_EQ(log.messages().filter(path).size(), 1) << log.messages().join('\n').toStdString();
        // Dropped while the faults are still set, so that the write made at exit is tried under
        // them too. The comparison at the end shows that it changed nothing.
        rt::Singletons::resetAll();
    }
    EXPECT_FALSE(QFile::exists(aside));
    rt::StoreFile::injectFaults({});
    QFile untouched(path);
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    EXPECT_EQ(untouched.readAll(), saved) << "the exit-time flush held back too";
}

TEST_F(SharedObjectTest, FilesOfTheFormatWithoutChecksumStillRead)
{
    const auto store = rt::SharedObject::getLocal(QStringLiteral("persistence"));
    store->data()->set("server", QStringLiteral("http://example.org"));
    ASSERT_TRUE(store->flush());
    // The current form has a 4-byte marker, a 4-byte length, a 4-byte checksum and the entries
    // from byte 12. Taking bytes 4 to 7 and then everything from byte 12 leaves the checksum out.
    // The length can be kept as it is, because it counts the entries alone.
    const QByteArray current = fileBytes(store);
    // The first version: marker 1, the length, the entries (no checksum).
    QByteArray first = QByteArray("VSO\x01", 4) + current.mid(4, 4) + current.mid(12);
    rt::Singletons::resetAll();
    writeFile(store->filePath(), first);
    EXPECT_EQ(rt::SharedObject::getLocal(QStringLiteral("persistence"))->data()->get("server").toString(),
              "http://example.org");
}

TEST_F(SharedObjectTest, TemporaryFilesOfAnInterruptedWriteGoAtTheNextOpen)
{
    const auto store = rt::SharedObject::getLocal(QStringLiteral("persistence"));
    store->data()->set("kept", 1);
    ASSERT_TRUE(store->flush());
    // Drops the open store, so that the getLocal below opens the file afresh. The clean-up belongs
    // to that opening.
    rt::Singletons::resetAll();
    const QString file = store->filePath();
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // Makes a leftover file; without a valid time it keeps the present one and so looks like a
    // write still going on.
    const auto place = [](const QString& path, const QDateTime& modified) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("partial");
        // The bytes go out before the time is set, since writing them at close would make the file
        // look new again.
        f.flush();
        if (modified.isValid()) {
            ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
        }
    };
    place(file + QStringLiteral(".Ab12Cd"), longAgo); // left by a write that never finished
    place(file + QStringLiteral(".Ef34Gh"), {});      // another program's write under way
    place(file + QStringLiteral(".corrupt"), longAgo);
    // As old as the leftover above, so age alone must not decide. The temporary names end in six
    // characters, this one and .corrupt in seven, and both have to stay.
    place(file + QStringLiteral(".backup1"), longAgo);

    EXPECT_EQ(rt::SharedObject::getLocal(QStringLiteral("persistence"))->data()->get("kept").toInt(), 1);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".Ab12Cd")));
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".Ef34Gh")));
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".corrupt")));
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".backup1")));
}

TEST_F(SharedObjectTest, AFailedWriteIsToldOnceAndNeverRetriedByTheDestructor)
{
    // A folder where the file should be: every write fails, even as root.
    const QString file = QDir(dir.path()).filePath(QStringLiteral("blocked.sol"));
    ASSERT_TRUE(QDir().mkpath(file));
    // Made directly and not through getLocal, so this pointer is the one that keeps the store
    // alive and reset() below runs its destructor.
    auto store = rt::make<rt::SharedObject>(QStringLiteral("blocked"), file);
    rt::LogCapture log;
    store->data()->set("a", 1);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(store->flush()); // as the exit-time flush would
    // The failed entries still count as unsaved, so an explicit flush() may try again.
    EXPECT_TRUE(store->isDirty());
    EXPECT_EQ(log.messages().filter(QStringLiteral("cannot be written")).size(), 1);

    // Clears the way first. With the folder still there, a write from the destructor would fail
    // unseen; now it would leave a file, and the last check would find it.
    ASSERT_TRUE(QDir(file).removeRecursively());
    store.reset();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(SharedObjectTest, AProgramWhoseLastWriteFailedExitsCleanly)
{
    QProcess* child = startChild(QStringLiteral("blocked"));
    expectSucceeded(*child);
    // The child reaches its failing write only on the way out, so this counts what is printed
    // during exit. A second attempt that spoke again would make it two.
    EXPECT_EQ(QString::fromUtf8(child->readAllStandardError()).count(QStringLiteral("cannot be written")), 1);
}

TEST_F(SharedObjectTest, AValueThatCannotBeStoredLeavesTheOldFile)
{
    const auto store = rt::SharedObject::getLocal(QStringLiteral("persistence"));
    store->data()->set("kept", 1);
    ASSERT_TRUE(store->flush());
    const QByteArray before = fileBytes(store);

    // Nested deeper than the format allows.
    const auto deep = rt::Array::create();
    auto level = deep;
    // Each pass puts one more array inside the last. The loop runs MAX_DEPTH + 1 times, so with a
    // limit of 2 it would make three arrays below the outer one, which is past the limit.
    for (int depth = 0; depth <= rt::Amf3::MAX_DEPTH; ++depth) {
        auto next = rt::Array::create();
        level->push(next);
        level = next;
    }
    store->data()->set("deep", deep);
    rt::LogCapture log;
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(log.contains(QStringLiteral("cannot be written")));
    // The value is refused before the file is touched, so the entries of the last good write are
    // still there.
    EXPECT_EQ(fileBytes(store), before);
}

TEST_F(SharedObjectTest, SetInOneProgramReadInTheNext)
{
    QProcess* child = startChild(QStringLiteral("set"));
    expectSucceeded(*child);
    // Read only after the child has ended, because its entries are written as it leaves and not
    // before.
    const rt::PlainObjectPtr data = reopen()->data();
    EXPECT_EQ(data->get("greeting").toString(), "你好");
    EXPECT_TRUE(data->get("count").isInt());
    EXPECT_EQ(data->get("count").toInt(), 7);
}

TEST_F(SharedObjectTest, ConcurrentWritersNeverLeaveAHalfWrittenFile)
{
    QProcess* first = startChild(QStringLiteral("writer:1"));
    QProcess* second = startChild(QStringLiteral("writer:2"));
    rt::LogCapture log;
    while (first->state() != QProcess::NotRunning || second->state() != QProcess::NotRunning) {
        // Drops the store and reads the file again on each pass. Nothing is changed here, so the
        // parent has nothing to write and does not disturb the two writers.
        const rt::PlainObjectPtr data = reopen()->data();
        // Empty until one of the writers has finished its first write.
        if (!data->keys().isEmpty()) {
            ASSERT_EQ(data->keys(), QStringList({"writer", "round", "padding"}));
            const QString writer = data->get("writer").toString();
            // The padding repeats the writer's own digit 20000 times, so a file cut short or mixed
            // from both writers would not match.
            EXPECT_EQ(data->get("padding").toString(), QString(20000, writer.at(0)));
        }
        // No event loop runs here, so these short waits are also what lets QProcess notice that a
        // child has ended. Without them state() would not change and the loop would not stop.
        first->waitForFinished(1);
        second->waitForFinished(1);
    }
    expectSucceeded(*first);
    expectSucceeded(*second);
    // The loop passes over empty stores, so a damaged file would slip by there. The warning in the
    // log gives it away.
    EXPECT_FALSE(log.contains(QStringLiteral("starts empty"))) << log.messages().join('\n').toStdString();
    const rt::PlainObjectPtr last = reopen()->data();
    // Both writers end with round 199, so it does not matter which of them wrote last.
    EXPECT_EQ(last->get("round").toInt(), 199);
}

// The child programs of the tests above, run only as a separate process.
TEST(SharedObjectChild, DISABLED_Run)
{
    const QString mode = qEnvironmentVariable("VESK_SHARED_OBJECT_CHILD");
    // Fails at once when the test is run by hand with disabled tests switched on but no mode
    // given.
    ASSERT_FALSE(mode.isEmpty());
    // No fixture sets the folder here; the child gets it through the environment that startChild()
    // prepared.
    const auto store = rt::SharedObject::getLocal(QStringLiteral("persistence"), QStringLiteral("/"));
    if (mode == QStringLiteral("blocked")) {
        // Nothing can be written: the exit-time flush fails, and that is all.
        ASSERT_TRUE(QDir().mkpath(store->filePath()));
        // The folder made above stands where the file should go. The change only marks the store
        // as unsaved, and the write is left to the exit.
        store->data()->set("count", 7);
        return;
    }
    if (mode == QStringLiteral("set")) {
        // No flush: leaving the program writes what is left.
        store->data()->set("greeting", QStringLiteral("你好"));
        store->data()->set("count", 7);
        return;
    }
    // Takes what follows the colon: writer:1 gives 1, which also becomes the padding character.
    const QString writer = mode.section(u':', 1);
    const QString padding(20000, writer.at(0));
    for (int round = 0; round < 200; ++round) {
        store->data()->set("writer", writer);
        store->data()->set("round", round);
        store->data()->set("padding", padding);
        // Flushes in each round, since no loop runs here to do the scheduled write. That gives 200
        // replacements of the file for the parent to read between.
        ASSERT_TRUE(store->flush());
    }
}

} // namespace
