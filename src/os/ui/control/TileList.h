#pragma once

#include "tk/lists/List.h"

namespace tk {
class TileLayout;
}

namespace os::ui::control {

// A list of tiles in rows of columns, each a TileListItemRenderer: the
// item's icon (the item property `iconField` names) on a colour the item
// may choose. A tap on a tile dispatches "itemClick" (an ActionEvent with
// the item) on the list, also for a tile already selected. No horizontal
// scrolling. The tile layout is made with the list: `requestedColumnCount`
// columns of `columnWidth` (0: the list's width shared by the columns),
// tiles as high as wide, `horizontalGap`/`verticalGap` apart (-1:
// neighbouring tiles share their edge pixel).
class TileList : public tk::List {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");

    TileList();
    ~TileList() override;

    const QString& iconField() const { return m_iconField; }
    void setIconField(const QString& field);
    int requestedColumnCount() const { return m_requestedColumnCount; }
    void setRequestedColumnCount(int count);
    int horizontalGap() const { return m_horizontalGap; }
    void setHorizontalGap(int gap);
    int verticalGap() const { return m_verticalGap; }
    void setVerticalGap(int gap);
    int columnWidth() const { return m_columnWidth; }
    void setColumnWidth(int width);

    QString getIconField() const { return m_iconField; }
    QString getLabelField() const { return labelField(); }

    const std::shared_ptr<tk::TileLayout>& tileLayout() const { return m_tiles; }
    // The side of a tile at a list width.
    double tileSizeFor(double width) const;

protected:
    void updateDisplayList(double width, double height) override;

private:
    void applyTileSettings(double width);

    QString m_iconField = QStringLiteral("icon");
    int m_requestedColumnCount = 3;
    int m_horizontalGap = -1;
    int m_verticalGap = -1;
    int m_columnWidth = 0;
    std::shared_ptr<tk::TileLayout> m_tiles;
};

} // namespace os::ui::control
