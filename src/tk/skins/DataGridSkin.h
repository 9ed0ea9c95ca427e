#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Grid;
class GridColumnHeaderGroup;
class Rect;
class Scroller;

// The standard look of data grids: a white background, the headers
// ("columnHeaderGroup", at least 32 high, over a grey line) over the rows ("scroller" holding "grid"), the
// selected row filled with the host's "selectionColor" and the hovered one
// with its "rollOverColor". States "normal" and "disabled" (half opacity).
class DataGridSkin : public Skin {
    RT_OBJECT
public:
    DataGridSkin();
    ~DataGridSkin() override;

    const std::shared_ptr<Grid>& grid() const { return m_grid; }
    const std::shared_ptr<GridColumnHeaderGroup>& columnHeaderGroup() const { return m_headers; }
    const std::shared_ptr<Scroller>& scroller() const { return m_scroller; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<Rect> m_background;
    std::shared_ptr<GridColumnHeaderGroup> m_headers;
    std::shared_ptr<Scroller> m_scroller;
    std::shared_ptr<Grid> m_grid;
    rt::ObjectPtr m_selectionIndicator;
    rt::ObjectPtr m_hoverIndicator;
};

} // namespace tk
