/*
 * Turns a plain list into a pager by making each layout cell as large as the gallery itself. The
 * constructor sets the layout, policies and skin, and each layout pass fits the cells to the
 * current size and direction. PagedListSkin supplies the direction test, so pages and dots follow
 * the same rule.
 */
#include "qiv/vesk/components/ImageGallery.h"

#include "qiv/vesk/components/ImageGalleryItemRenderer.h"
#include "qiv/vesk/components/PagedListSkin.h"
#include "rt/core/Class.h"
#include "tk/layouts/TileLayout.h"

namespace qiv::vesk::components {

RT_DEFINE_CLASS(ImageGallery, "qiv.vesk.components::ImageGallery", b)
{
    b.base<tk::List>().property("horizontal", &ImageGallery::horizontal);
}

ImageGallery::ImageGallery()
{
    auto pages = rt::make<tk::TileLayout>();
    // Gaps must stay zero: the skin finds the page by dividing the scroll position by the viewport
    // size, and a gap would shift each later page further off.
    pages->setHorizontalGap(0);
    pages->setVerticalGap(0);
    setLayout(pages);
    setUseVirtualLayout(true);
    setPageScrollingEnabled(true);
    setItemRenderer(ImageGalleryItemRenderer::staticClass().value());
    setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("on"));
    setStyle(QStringLiteral("verticalScrollPolicy"), QStringLiteral("off"));
    setStyle(QStringLiteral("skinClass"), PagedListSkin::staticClass().value());
}

ImageGallery::~ImageGallery() = default;

bool ImageGallery::horizontal() const
{
    return PagedListSkin::isHorizontal(*this);
}

void ImageGallery::updateDisplayList(double width, double height)
{
    // One cell per page: the cells take the gallery's size and line up
    // along the paging axis.
    if (auto pages = std::dynamic_pointer_cast<tk::TileLayout>(layout())) {
        const bool across = horizontal();
        pages->setOrientation(across ? QStringLiteral("columns") : QStringLiteral("rows"));
        pages->setRequestedRowCount(across ? 1 : -1);
        pages->setRequestedColumnCount(across ? -1 : 1);
        // In a gallery 640 wide running across, the third page starts at 2 * 640 = 1280.
        pages->setColumnWidth(width);
        pages->setRowHeight(height);
    }
    tk::List::updateDisplayList(width, height);
}

} // namespace qiv::vesk::components
