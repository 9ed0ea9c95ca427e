/*
 * Decides when a changed source needs loading and which answer may still be shown.
 * commitProperties compares the source with the last one requested, numbers the new request and,
 * if loadsLater agrees, has startLoad pass it to one of two process-wide loaders: the shared cache
 * or one that keeps nothing. The answer returns to loaded, which drops it when the number has
 * moved on. Both loaders must be reached through their accessors, since the pointers start empty
 * and can be reset.
 */
#include "os/ui/control/Image.h"

#include "os/ui/skin/ImageSkin.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/core/WeakRef.h"
#include "tk/controls/ContentCache.h"
#include "tk/controls/ImageSource.h"

namespace os::ui::control {

namespace {
constexpr int CACHE_ENTRIES = 100;
const QString SKIN_CLASS = QStringLiteral("skinClass");

tk::ContentCachePtr s_imageCache;
tk::ContentCachePtr s_directLoader;

// Non-cacheable images load through a cache that keeps nothing.
tk::ContentCache& directLoader()
{
    if (!s_directLoader) {
        s_directLoader = rt::make<tk::ContentCache>();
        s_directLoader->setEnableCaching(false);
        // After this reset the next call finds the pointer empty and makes a new loader.
        rt::Singletons::onCreated([] { s_directLoader.reset(); });
    }
    return *s_directLoader;
}
} // namespace

RT_DEFINE_CLASS(Image, "os.ui.control::Image", b)
{
    b.base<tk::Image>()
        .property("cacheable", &Image::cacheable, &Image::setCacheable)
        .staticMethod("clearCache",
                      [](const rt::ValueList&) {
                          Image::clearCache();
                          return rt::Value();
                      })
        .method("postConstruct", &Image::postConstruct)
        .method("preDestroy", &Image::preDestroy);
}

Image::Image()
{
    declareSkinPart(QStringLiteral("progressIndicator"));
}

Image::~Image() = default;

tk::ContentCache& Image::imageCache()
{
    if (!s_imageCache) {
        s_imageCache = rt::make<tk::ContentCache>();
        s_imageCache->setEnableCaching(true);
        s_imageCache->setMaxCacheEntries(CACHE_ENTRIES);
        rt::Singletons::onCreated([] { s_imageCache.reset(); });
    }
    return *s_imageCache;
}

void Image::clearCache()
{
    imageCache().removeAllCacheEntries();
}

rt::Value Image::defaultSkinClass() const
{
    return skin::ImageSkin::staticClass().value();
}

void Image::postConstruct()
{
    // A skin class already set is left alone, so this can run again on each resource change.
    if (getStyle(SKIN_CLASS).isNullish())
        setStyle(SKIN_CLASS, defaultSkinClass());
}

void Image::resourcesChanged()
{
    postConstruct();
    tk::Image::resourcesChanged();
}

void Image::setCacheable(bool cacheable)
{
    assign(m_cacheable, cacheable, QStringLiteral("cacheable"));
}

bool Image::loadsLater(const rt::Value& source) const
{
    // A cacheable image takes every address through the cache, local ones included.
    return tk::ImageSource::isRemote(source) || (m_cacheable && source.isString() && !source.stringValue().isEmpty());
}

void Image::commitProperties()
{
    tk::Image::commitProperties();
    if (source().strictEquals(m_requested) && !m_reload)
        return;
    m_reload = false;
    m_requested = source();
    // Counted even when the new source needs no load: with load 1 under way and the source set to
    // null, the number becomes 2 and the answer to 1 is dropped.
    ++m_generation;
    if (loadsLater(m_requested))
        startLoad();
}

void Image::startLoad()
{
    tk::ContentCache& loader = m_cacheable ? imageCache() : directLoader();
    const rt::WeakRef<Image> self(this);
    // Copied, so that the callback keeps the number of this load while m_generation moves on.
    const std::uint64_t generation = m_generation;
    loader.load(m_requested, [self, generation](const QImage& image, const QString& failure) {
        if (const auto guard = self.lock())
            guard->loaded(generation, image, failure);
    });
}

void Image::loaded(std::uint64_t generation, const QImage& image, const QString& failure)
{
    if (generation != m_generation)
        return;
    if (image.isNull())
        failLoad(failure);
    else
        setImage(image);
}

} // namespace os::ui::control
