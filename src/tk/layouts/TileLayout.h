#pragma once

#include "tk/layouts/LayoutBase.h"

namespace tk {

// Elements in a grid of equal cells, filled row by row ("rows") or column by
// column ("columns"). The cell is as large as the largest element unless
// columnWidth / rowHeight fix it (NaN or 0: from the elements). Without a
// requested column count as many columns fit as the width allows.
//
// Virtual layout (useVirtualLayout): the target is asked only for the
// elements whose cells meet the window at the scroll positions; every
// element counts, so the grid and the content size hold for all. Cells take
// columnWidth / rowHeight, else the typical element's size. With one row of
// cells as large as the viewport, a scroller's page scrolling turns one
// element per page.
class TileLayout : public LayoutBase {
    RT_OBJECT
public:
    TileLayout();

    double horizontalGap() const { return m_horizontalGap; }
    double verticalGap() const { return m_verticalGap; }
    void setHorizontalGap(double gap);
    void setVerticalGap(double gap);
    double columnWidth() const { return m_columnWidth; }
    double rowHeight() const { return m_rowHeight; }
    void setColumnWidth(double width);
    void setRowHeight(double height);
    int requestedColumnCount() const { return m_requestedColumnCount; }
    int requestedRowCount() const { return m_requestedRowCount; }
    void setRequestedColumnCount(int count);
    void setRequestedRowCount(int count);
    // "rows" or "columns".
    const QString& orientation() const { return m_orientation; }
    void setOrientation(const QString& orientation);
    // Placement in the cell: "justify" (default), "left"/"center"/"right", "top"/"middle"/"bottom".
    const QString& horizontalAlign() const { return m_horizontalAlign; }
    const QString& verticalAlign() const { return m_verticalAlign; }
    void setHorizontalAlign(const QString& align);
    void setVerticalAlign(const QString& align);
    double paddingLeft() const { return m_paddingLeft; }
    double paddingRight() const { return m_paddingRight; }
    double paddingTop() const { return m_paddingTop; }
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingLeft(double padding);
    void setPaddingRight(double padding);
    void setPaddingTop(double padding);
    void setPaddingBottom(double padding);

    // The grid of the last pass.
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }
    double tileWidth() const { return m_tileWidth; }
    double tileHeight() const { return m_tileHeight; }

    void measure() override;
    void updateDisplayList(double width, double height) override;
    bool virtualLayoutSupported() const override { return true; }

private:
    bool virtualActive() const;
    void computeTileSize();
    int countElements() const;
    // Sizes and places an element in the cell of its index (the grid is computed).
    void placeInCell(ILayoutElement& element, int index) const;
    void placeCellsInView(Group& group, int count, double width, double height);

    double m_horizontalGap = 6;
    double m_verticalGap = 6;
    double m_columnWidth = NaN;
    double m_rowHeight = NaN;
    int m_requestedColumnCount = -1;
    int m_requestedRowCount = -1;
    QString m_orientation = QStringLiteral("rows");
    QString m_horizontalAlign = QStringLiteral("justify");
    QString m_verticalAlign = QStringLiteral("justify");
    double m_paddingLeft = 0;
    double m_paddingRight = 0;
    double m_paddingTop = 0;
    double m_paddingBottom = 0;

    int m_columnCount = 0;
    int m_rowCount = 0;
    double m_tileWidth = 0;
    double m_tileHeight = 0;
};

} // namespace tk
