#pragma once

#include "tk/lists/ItemRenderer.h"

namespace os::ui::control {
class Image;
}

namespace qiv::vesk::components {

// The gallery's page: one picture filling the page, scaled and smoothed.
// The picture is the item itself when it is text (an address or path),
// else the item's `image` field; a remote address loads through the
// framework's image. Selection paints nothing over the picture.
class ImageGalleryItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    ImageGalleryItemRenderer();
    ~ImageGalleryItemRenderer() override;

    const std::shared_ptr<os::ui::control::Image>& picture() const { return m_picture; }
    // The picture source an item names (null when it names none).
    static rt::Value pictureOf(const rt::Value& item);

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    std::shared_ptr<os::ui::control::Image> m_picture;
};

} // namespace qiv::vesk::components
