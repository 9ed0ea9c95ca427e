/*
 * Keeps the item size in two fields and hands it to a TileLayout that the constructor installs as
 * the list's layout. A size setter reports its change first and, when the answer is true,
 * applyTileSize() copies both fields into the layout.
 */
#include "qiv/vesk/broadcast/view/ImageList.h"

#include "rt/events/PropertyNotifier.h"
#include "tk/layouts/TileLayout.h"

namespace qiv::vesk::broadcast::view {

ImageList::ImageList()
{
    setPercentWidth(100);
    setPercentHeight(100);
    setPageScrollingEnabled(true);
    setStyle(QStringLiteral("verticalScrollPolicy"), QStringLiteral("off"));
    auto tiles = rt::make<tk::TileLayout>();
    tiles->setHorizontalGap(0);
    tiles->setVerticalGap(0);
    // Columns fill the list's height, then the next column starts: pages
    // follow one another across.
    tiles->setOrientation(QStringLiteral("columns"));
    setLayout(tiles);
    // Follows setLayout(), because applyTileSize() finds the tiles through layout(); run earlier,
    // the default size would not reach them.
    applyTileSize();
}

ImageList::~ImageList() = default;

void ImageList::setItemWidth(double width)
{
    if (rt::PropertyNotifier::propertyChange(*this, m_itemWidth, width, QStringLiteral("itemWidth")))
        applyTileSize();
}

void ImageList::setItemHeight(double height)
{
    if (rt::PropertyNotifier::propertyChange(*this, m_itemHeight, height, QStringLiteral("itemHeight")))
        applyTileSize();
}

void ImageList::applyTileSize()
{
    // With a layout of another type the cast gives null and the sizes stay in the fields.
    if (const auto tiles = std::dynamic_pointer_cast<tk::TileLayout>(layout())) {
        tiles->setColumnWidth(m_itemWidth);
        tiles->setRowHeight(m_itemHeight);
    }
}

} // namespace qiv::vesk::broadcast::view
