/*
 * Keeps one image source for each known screen size and picks the one that fits the running
 * screen. The size table drives it all: its names become the keys of m_sources and the properties
 * registered for the class, and imageNameFor() searches its sizes. A name has to be in the table
 * before a source can be stored under it.
 */
#include "qiv/vesk/SplashScreenImage.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/system/Capabilities.h"

#include <utility>

namespace qiv::vesk {

namespace {
// Screen sizes in the order they are tried, and the image each one takes.
struct Size {
    int width;
    int height;
    const char* name;
};
// No size appears twice, so the order affects imageNames() but not which image is found. The names
// must differ as well, since each is a key and a property.
constexpr Size SIZES[] = {
    {240, 320, "img_240_320"},     {320, 480, "img_320_480"},     {480, 854, "img_480_854"},
    {480, 800, "img_480_800"},     {540, 960, "img_540_960"},     {640, 1136, "h2x"},
    {640, 960, "img_640_960"},     {720, 1280, "img_720_1280"},   {800, 1280, "img_800_1280"},
    {768, 1280, "img_768_1280"},   {768, 1024, "img_768_1024"},   {1080, 1820, "img_1080_1820"},
    {1080, 1920, "img_1080_1920"}, {1152, 1920, "img_1152_1920"}, {1440, 2650, "img_1440_2650"},
    {1536, 2048, "img_1536_2048"}, {1536, 2650, "img_1536_2650"}, {1080, 1812, "img_1080_1812"},
};
} // namespace

RT_DEFINE_CLASS(SplashScreenImage, "qiv.vesk::SplashScreenImage", b)
{
    b.base<rt::EventDispatcher>().method("getImageClass", &SplashScreenImage::getImageClass);
    // Each lambda keeps its own copy of the name, as it runs after the loop variable is gone.
    for (const QString& name : SplashScreenImage::imageNames())
        b.property(
            name, [name](const SplashScreenImage& self) { return self.imageSource(name); },
            [name](SplashScreenImage& self, const rt::Value& source) { self.setImageSource(name, source); });
}

SplashScreenImage::SplashScreenImage()
{
    // All keys are made here; setImageSource() only replaces values.
    for (const QString& name : imageNames())
        m_sources.insert(name, rt::Value(PLACEHOLDER));
}

SplashScreenImage::~SplashScreenImage() = default;

const QStringList& SplashScreenImage::imageNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Size& size : SIZES)
            list << QString::fromLatin1(size.name);
        return list;
    }();
    return names;
}

QString SplashScreenImage::imageNameFor(int width, int height)
{
    // Both sides must match exactly: 1080 x 1812 gives img_1080_1812, while 1080 x 1800 runs
    // through the whole table and gives h2x.
    for (const Size& size : SIZES)
        if (size.width == width && size.height == height)
            return QString::fromLatin1(size.name);
    return FALLBACK;
}

rt::Value SplashScreenImage::imageSource(const QString& name) const
{
    return m_sources.value(name);
}

void SplashScreenImage::setImageSource(const QString& name, const rt::Value& source)
{
    // An unknown name is ignored: no entry is made and no change is announced.
    const auto it = m_sources.find(name);
    if (it != m_sources.end())
        rt::PropertyNotifier::propertyChange(*this, *it, source, name, rt::PropertyNotifier::Equality::Strict);
}

rt::Value SplashScreenImage::getImageClass(const rt::Value&, const rt::Value&, const rt::Value&) const
{
    return imageSource(imageNameFor(rt::Capabilities::screenResolutionX(), rt::Capabilities::screenResolutionY()));
}

} // namespace qiv::vesk
