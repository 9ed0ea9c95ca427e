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
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a\\..\\x", "\\x"})
        EXPECT_TRUE(rt::ApplicationStorage::resolve(bad).isNull()) << bad;
}

TEST_F(ApplicationStorageTest, CreatesTheDirectoryOnFirstUse)
{
    const QString nested = dir.filePath("inner/store");
    rt::ApplicationStorage::setDirectory(nested);
    EXPECT_EQ(rt::ApplicationStorage::directory(), QDir(nested).absolutePath());
    EXPECT_TRUE(QDir(nested).exists());
}

} // namespace
