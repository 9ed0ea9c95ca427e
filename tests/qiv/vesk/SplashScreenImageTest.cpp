/*
 * Checks that a splash screen picks its image by the exact width and height of the screen, and
 * that each image name starts out with the same placeholder. The first test overrides the reported
 * screen resolution row by row and compares the image chosen for it with the one held under the
 * expected name.
 */
#include "qiv/vesk/SplashScreenImage.h"

#include "qiv/vesk/VeskTestSupport.h"
#include "rt/system/Capabilities.h"
#include "tk/controls/ImageSource.h"

namespace {

using qiv::vesk::SplashScreenImage;

using SplashScreenImageTest = veskest::VeskTest;

TEST_F(SplashScreenImageTest, TheScreensExactSizePicksTheImage)
{
    // Sizes without an image of their own fall back to "h2x". Width and height are not
    // interchangeable: 1080 x 1920 has an image, 1920 x 1080 falls back.
    const struct {
        int width, height;
        const char* image;
    } cases[] = {
        {240, 320, "img_240_320"},
        {320, 480, "img_320_480"},
        {480, 854, "img_480_854"},
        {480, 800, "img_480_800"},
        {540, 960, "img_540_960"},
        {640, 1136, "h2x"},
        {640, 960, "img_640_960"},
        {720, 1280, "img_720_1280"},
        {800, 1280, "img_800_1280"},
        {768, 1280, "img_768_1280"},
        {768, 1024, "img_768_1024"},
        {1080, 1820, "img_1080_1820"},
        {1080, 1920, "img_1080_1920"},
        {1152, 1920, "img_1152_1920"},
        {1440, 2650, "img_1440_2650"},
        {1536, 2048, "img_1536_2048"},
        {1536, 2650, "img_1536_2650"},
        {1080, 1812, "img_1080_1812"},
        {1136, 640, "h2x"},
        {1920, 1080, "h2x"},
        {360, 640, "h2x"},
    };
    const auto splash = rt::make<SplashScreenImage>();
    // Only these four get distinct sources; the others keep the placeholder, so for them the name
    // check below is the telling one.
    for (const char* name : {"img_240_320", "h2x", "img_1080_1812", "img_768_1024"})
        splash->setImageSource(QString::fromLatin1(name), rt::Value(QString::fromLatin1(name) + ".jpg"));
    for (const auto& c : cases) {
        EXPECT_EQ(SplashScreenImage::imageNameFor(c.width, c.height), c.image) << c.width << " x " << c.height;
        // Starts from the current record so that only the resolution differs.
        rt::Capabilities::Record screen = rt::Capabilities::current();
        screen.screenResolutionX = c.width;
        screen.screenResolutionY = c.height;
        capabilities.reset();
        capabilities.emplace(screen);
        // The arguments are not read: the screen's resolution decides.
        const rt::Value chosen = splash->getImageClass(rt::Value(2.0), rt::Value(320), rt::Value(1));
        EXPECT_TRUE(chosen.strictEquals(splash->imageSource(c.image))) << c.width << " x " << c.height;
    }
    // The 21 rows name 18 different images, "h2x" four times, so the table covers the whole list.
    EXPECT_EQ(SplashScreenImage::imageNames().size(), 18);
    EXPECT_EQ(rt::toValue(splash).get("h2x").toString(), "h2x.jpg");
}

TEST_F(SplashScreenImageTest, EveryImageStartsAsTheOnePlaceholder)
{
    const auto splash = rt::make<SplashScreenImage>();
    EXPECT_FALSE(tk::ImageSource::load(rt::Value(SplashScreenImage::PLACEHOLDER)).isNull());
    for (const QString& name : SplashScreenImage::imageNames())
        EXPECT_EQ(splash->imageSource(name).toString(), SplashScreenImage::PLACEHOLDER) << name.toStdString();
    // An unknown name yields undefined, not the placeholder.
    EXPECT_TRUE(splash->imageSource("img_1_1").isUndefined());
}

} // namespace
