/*
 * Checks a key and value store that keeps its items sealed in one data file, with the key in a
 * second file beside it. The tests go through the static calls and then look at, damage or replace
 * the files on disk to see how the next call reacts. The storage folder and the injected file
 * faults are process-wide, so the fixture sets the first before each test and clears both after
 * it.
 */
#include "rt/storage/EncryptedLocalStore.h"

#include "rt/log/LogCapture.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/StoreFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EncryptedLocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override { rt::ApplicationStorage::setDirectory(dir.path()); }
    void TearDown() override
    {
        rt::StoreFile::injectFaults({});
        rt::ApplicationStorage::reset();
    }

    // Gives the raw bytes on disk, past the store's own reading. A file that cannot be opened also
    // gives an empty array, so a test should first make sure that it got something.
    static QByteArray fileBytes(const QString& relative)
    {
        QFile file(rt::ApplicationStorage::resolve(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(EncryptedLocalStoreTest, SetsGetsAndRemovesItemsByKey)
{
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("password")));
    // Removing a key that is not there counts as success.
    EXPECT_TRUE(rt::EncryptedLocalStore::removeItem(QStringLiteral("password")));

    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("s3cret-密码")));
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("other"), QByteArray()));
    EXPECT_EQ(rt::EncryptedLocalStore::getItem(QStringLiteral("password")), QByteArray("s3cret-密码"));
    // An item without bytes is still an item: it comes back as an empty value, while a missing key
    // comes back as no value.
    EXPECT_EQ(rt::EncryptedLocalStore::getItem(QStringLiteral("other")), QByteArray());

    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("changed")));
    EXPECT_EQ(rt::EncryptedLocalStore::getItem(QStringLiteral("password")), QByteArray("changed"));

    ASSERT_TRUE(rt::EncryptedLocalStore::removeItem(QStringLiteral("password")));
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("password")));
    EXPECT_TRUE(rt::EncryptedLocalStore::getItem(QStringLiteral("other")));
}

TEST_F(EncryptedLocalStoreTest, KeepsNothingInTheClearAndTheKeyToItsOwner)
{
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("hunter2hunter2")));
    const QByteArray first = fileBytes(rt::EncryptedLocalStore::dataFile());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(first.contains("hunter2"));
    EXPECT_FALSE(first.contains("password"));

    const QFile key(rt::ApplicationStorage::resolve(rt::EncryptedLocalStore::keyFile()));
    // Qt may also report the rights of the current user, which depend on who runs the test, so
    // those bits are masked out. What is left must be exactly read and write for the owner; a
    // group or other bit would fail the comparison.
    EXPECT_EQ(key.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(key.size(), 32);

    // The same content sealed again differs: a fresh nonce on every write.
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("hunter2hunter2")));
    EXPECT_NE(fileBytes(rt::EncryptedLocalStore::dataFile()), first);
}

TEST_F(EncryptedLocalStoreTest, ReadsATamperedOrForeignStoreAsEmpty)
{
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("secret")));
    const QString path = rt::ApplicationStorage::resolve(rt::EncryptedLocalStore::dataFile());
    QByteArray bytes = fileBytes(rt::EncryptedLocalStore::dataFile());
    // Flips a single bit in the middle. The read has to refuse the whole store instead of
    // returning a slightly changed secret.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
    {
        // The block closes the file, so the bytes have left the buffer before the store reads
        // them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("password")));

    // Another key (a store copied from elsewhere) opens nothing either.
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("secret")));
    {
        QFile key(rt::ApplicationStorage::resolve(rt::EncryptedLocalStore::keyFile()));
        ASSERT_TRUE(key.open(QIODevice::WriteOnly));
        // The same length as a real key, so the refusal must come from the key's value and not
        // from its size.
        key.write(QByteArray(32, 'k'));
    }
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("password")));
}

TEST_F(EncryptedLocalStoreTest, AStoreThatCannotBeReadIsSetAsideOrElseNeverWritten)
{
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("secret")));
    const QString path = rt::ApplicationStorage::resolve(rt::EncryptedLocalStore::dataFile());
    const QByteArray sealed = fileBytes(rt::EncryptedLocalStore::dataFile());

    // Neither read nor moved: every write is refused, and told once.
    rt::StoreFile::injectFaults({.open = true, .move = true});
    {
        rt::LogCapture log;
        EXPECT_FALSE(rt::EncryptedLocalStore::setItem(QStringLiteral("other"), QByteArray("x")));
        EXPECT_FALSE(rt::EncryptedLocalStore::removeItem(QStringLiteral("password")));
        EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("password")));
        // Three calls met the unreadable file, but only one message may come of it.
        EXPECT_EQ(log.messages().filter(QStringLiteral("nor set aside")).size(), 1);
    }
    // Reads with a plain QFile while the faults are still set, and finds the sealed file as it was
    // before the refused calls.
    EXPECT_EQ(fileBytes(rt::EncryptedLocalStore::dataFile()), sealed);

    // Not read, but moved: the store starts empty beside the file it kept.
    rt::StoreFile::injectFaults({.open = true});
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(QStringLiteral("other"), QByteArray("x")));
    // The faults go before the reads below, which have to open the new file.
    rt::StoreFile::injectFaults({});
    EXPECT_EQ(rt::EncryptedLocalStore::getItem(QStringLiteral("other")), QByteArray("x"));
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("password")));
    // The old file keeps its bytes under the data file's name with .corrupt added, so its items
    // are out of the store but not lost.
    QFile kept(path + QStringLiteral(".corrupt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), sealed);
}

} // namespace
