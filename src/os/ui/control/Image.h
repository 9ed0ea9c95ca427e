#pragma once

#include "tk/controls/Image.h"

#include <cstdint>

namespace tk {
class ContentCache;
}

namespace os::ui::control {

// The framework's image: the toolkit's image that also loads remote
// pictures ("http:" and "https:" addresses, through the runtime's HTTP
// client) and, when `cacheable`, takes every picture named by an address
// through one content cache that all cacheable images of the process share
// (at most 100 pictures, the least recently used dropped first; the key is
// the address text, so picture bytes and classes are read each time). A
// picture that fails to load leaves the image empty ("invalid") with its
// "ioError"; nothing is thrown. "complete" follows every picture shown.
//
// Its skin is ImageSkin (an icon's IconSkin, defaultSkinClass) unless a
// "skinClass" style names one: postConstruct sets the style when none is
// set, as the image is made and again whenever the resources change. The
// skin part `progressIndicator` (optional) shows a load under way.
//
// Turning `cacheable` off detaches this image only: later loads go out
// directly, and what the cache holds stays until it is dropped or cleared.
// Setting the source again (to null and back to the same address before
// the next commit) loads the picture again.
// A load under way holds the image weakly: an image dropped meanwhile is
// simply not answered, and a source replaced meanwhile ignores the answer.
class Image : public tk::Image {
    RT_OBJECT
public:
    Image();
    ~Image() override;

    bool cacheable() const { return m_cacheable; }
    // Announced as "propertyChange" ("cacheable").
    void setCacheable(bool cacheable);

    // Empties the shared cache (made, empty, if no image has used it yet).
    // The application clears it as it exits.
    static void clearCache();
    // The shared cache of cacheable images: made on first use with caching
    // on and a limit of 100 entries; one per process.
    static tk::ContentCache& imageCache();

    virtual rt::Value defaultSkinClass() const;
    virtual void postConstruct();
    // Nothing here.
    virtual void preDestroy() {}

protected:
    void resourcesChanged() override;
    bool loadsLater(const rt::Value& source) const override;
    void sourceReplaced() override { m_reload = true; }
    void commitProperties() override;

private:
    void startLoad();
    void loaded(std::uint64_t generation, const QImage& image, const QString& failure);

    bool m_cacheable = false;
    // The source the last load was started for, and the number of that load.
    rt::Value m_requested = rt::Value::null();
    std::uint64_t m_generation = 0;
    // The source was set since the last commit: load it even when it ends up the same.
    bool m_reload = false;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace os::ui::control
