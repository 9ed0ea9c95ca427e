/*
 * Arranges list items as square tiles in rows. The count, gap and width setters store their value
 * and invalidate the display list; the next updateDisplayList turns the settings and the actual
 * list width into a tile size and hands them to the tile layout. Layout values therefore lag
 * behind the setters until that pass.
 */
#include "os/ui/control/TileList.h"

#include "os/ui/control/TileListItemRenderer.h"
#include "rt/core/Class.h"
#include "tk/layouts/TileLayout.h"

#include <algorithm>
#include <cmath>

namespace os::ui::control {

RT_DEFINE_CLASS(TileList, "os.ui.control::TileList", b)
{
    b.base<tk::List>()
        .property("iconField", &TileList::iconField, &TileList::setIconField)
        .property("requestedColumnCount", &TileList::requestedColumnCount, &TileList::setRequestedColumnCount)
        .property("horizontalGap", &TileList::horizontalGap, &TileList::setHorizontalGap)
        .property("verticalGap", &TileList::verticalGap, &TileList::setVerticalGap)
        .property("columnWidth", &TileList::columnWidth, &TileList::setColumnWidth)
        .method("getIconField", &TileList::getIconField)
        .method("getLabelField", &TileList::getLabelField);
}

TileList::TileList() : m_tiles(rt::make<tk::TileLayout>())
{
    setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("off"));
    m_tiles->setOrientation(QStringLiteral("rows"));
    setLayout(m_tiles);
    setItemRenderer(TileListItemRenderer::staticClass().value());
    // The width is not known yet. With the defaults the side comes to floor((0 + 2) / 3) = 0, and
    // the first display pass replaces it.
    applyTileSettings(0);
}

TileList::~TileList() = default;

void TileList::setIconField(const QString& field)
{
    m_iconField = field;
}

void TileList::setRequestedColumnCount(int count)
{
    m_requestedColumnCount = count;
    invalidateDisplayList();
}

void TileList::setHorizontalGap(int gap)
{
    m_horizontalGap = gap;
    invalidateDisplayList();
}

void TileList::setVerticalGap(int gap)
{
    m_verticalGap = gap;
    invalidateDisplayList();
}

void TileList::setColumnWidth(int width)
{
    m_columnWidth = width;
    invalidateDisplayList();
}

double TileList::tileSizeFor(double width) const
{
    if (m_columnWidth > 0)
        return m_columnWidth;
    // Counts below one are treated as one, which also keeps the division below from dividing by
    // zero.
    const int columns = std::max(1, m_requestedColumnCount);
    // With width 320, 3 columns and gap -1, the side is floor(322 / 3) = 107, and the row takes 3
    // * 107 - 2 = 319. Rounding down keeps the row within the width; the lower bound stops large
    // gaps from giving a negative side.
    return std::max(0.0, std::floor((width - (columns - 1) * m_horizontalGap) / columns));
}

void TileList::applyTileSettings(double width)
{
    const double side = tileSizeFor(width);
    m_tiles->setRequestedColumnCount(std::max(1, m_requestedColumnCount));
    m_tiles->setHorizontalGap(m_horizontalGap);
    m_tiles->setVerticalGap(m_verticalGap);
    m_tiles->setColumnWidth(side);
    m_tiles->setRowHeight(side);
}

void TileList::updateDisplayList(double width, double height)
{
    // The tile settings must be in place before the base list does its own display update.
    applyTileSettings(width);
    tk::List::updateDisplayList(width, height);
}

} // namespace os::ui::control
