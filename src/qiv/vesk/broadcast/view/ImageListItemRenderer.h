#pragma once

#include "tk/lists/ItemRenderer.h"

namespace os::ui::control {
class Icon;
}

namespace qiv::vesk::broadcast::view {

// One tile of ImageList: its `Icon` (imageContentDisplay) fills the tile
// and shows the item's picture over the default item background. A
// pending upload (UploadFileVO) shows its local file; a saved attachment
// record shows the file server's base address followed by its `url`, which
// starts with "/". `path` is set by the composer; the tile does not read it.
class ImageListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    ImageListItemRenderer();
    ~ImageListItemRenderer() override;

    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    const std::shared_ptr<os::ui::control::Icon>& imageContentDisplay() const { return m_imageContentDisplay; }

    // The picture source of an item.
    static rt::Value sourceOf(const rt::Value& item);

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    QString m_path;
    std::shared_ptr<os::ui::control::Icon> m_imageContentDisplay;
};

} // namespace qiv::vesk::broadcast::view
