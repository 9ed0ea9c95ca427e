/*
 * Checks how relative paths and single names become places in the storage folder. The folder is
 * process-wide state, so the fixture points it at a fresh temporary one and resets it afterwards.
 */
#include "rt/storage/ApplicationStorage.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ApplicationStorageTest : public ::testing::Test {
protected:
    void SetUp() override { rt::ApplicationStorage::setDirectory(dir.path()); }
    void TearDown() override { rt::ApplicationStorage::reset(); }
    QTemporaryDir dir;
};

TEST_F(ApplicationStorageTest, ResolvesOnlyPathsThatStayInside)
{
    const QString root = QDir(dir.path()).absolutePath();
    EXPECT_EQ(rt::ApplicationStorage::resolve("modules/a.bin"), root + "/modules/a.bin");
    EXPECT_EQ(rt::ApplicationStorage::resolve("a//b"), root + "/a/b");
    // A refused path gives a null string, not the root. Backslashes are refused even where the
    // file system takes them as ordinary characters.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a\\..\\x", "\\x"})
        EXPECT_TRUE(rt::ApplicationStorage::resolve(bad).isNull()) << bad;
}

TEST(PathComponentTest, ANameFromOutsideIsOneComponentThatCannotClimb)
{
    // The percent sign is escaped as well, so 50% becomes 50%25 and cannot be mistaken for an
    // escape. The explicit length 6 keeps the bytes after the embedded zero.
    const struct {
        QString name;
        const char* component;
    } cases[] = {
        {QStringLiteral("demo"), "demo"},
        {QStringLiteral("../x"), "..%2Fx"},
        {QStringLiteral("a/b"), "a%2Fb"},
        {QStringLiteral("a\\b"), "a%5Cb"},
        {QStringLiteral("50%"), "50%25"},
        {QString::fromUtf8("a\nb\0c\x7f", 6), "a%0Ab%00c%7F"},
        {QStringLiteral(""), ""},
        {QStringLiteral("."), "%2E"},
        {QStringLiteral(".."), "%2E%2E"},
        {QStringLiteral("..."), "..."},
        {QString::fromUtf8("张三"), "张三"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::ApplicationStorage::pathComponent(c.name), QString::fromUtf8(c.component)) << c.component;
}

TEST_F(ApplicationStorageTest, CreatesTheDirectoryOnFirstUse)
{
    const QString nested = dir.filePath("inner/store");
    rt::ApplicationStorage::setDirectory(nested);
    // Both inner and store are missing until directory() is asked for.
    EXPECT_EQ(rt::ApplicationStorage::directory(), QDir(nested).absolutePath());
    EXPECT_TRUE(QDir(nested).exists());
}

} // namespace
