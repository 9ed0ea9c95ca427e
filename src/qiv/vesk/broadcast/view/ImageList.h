#pragma once

#include "tk/lists/List.h"

namespace qiv::vesk::broadcast::view {

// The photos of a listener report as pages of tiles: 100 % of its parent,
// page scrolling on, vertical scrolling off, so further photos lie on the
// pages to the right. A tile is `itemWidth` by `itemHeight` (300 by 200),
// with no gaps. Items are pending uploads (UploadFileVO) or saved
// attachment records; hosts set ImageListItemRenderer as the renderer.
class ImageList : public tk::List {
    RT_OBJECT
public:
    ImageList();
    ~ImageList() override;

    double itemWidth() const { return m_itemWidth; }
    void setItemWidth(double width);
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height);

private:
    void applyTileSize();

    double m_itemWidth = 300;
    double m_itemHeight = 200;
};

using ImageListPtr = std::shared_ptr<ImageList>;

} // namespace qiv::vesk::broadcast::view
