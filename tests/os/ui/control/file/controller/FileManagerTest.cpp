#include "os/ui/control/file/controller/FileManager.h"

#include <gtest/gtest.h>

namespace {

using os::ui::control::file::controller::FileManager;

TEST(FileManagerTest, AFileIsTypedByTheFirstKindItsNameMentions)
{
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

} // namespace
