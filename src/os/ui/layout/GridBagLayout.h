#pragma once

#include "os/ui/layout/GridBagConstraint.h"
#include "os/ui/layout/GridBagLayoutInfo.h"
#include "os/ui/layout/Layout.h"

#include <QRectF>

#include <memory>
#include <unordered_map>
#include <vector>

namespace tk {
class UIComponent;
}

namespace os::ui::layout {

// Lays a container's components out on a grid of columns and rows. Each
// component with a GridBagConstraint (attached with setConstraint) takes a
// rectangle of cells; a column is as wide and a row as high as its cells
// need (their sizes, spans, insets and ipads), extra room goes to the
// columns and rows by weight, and each component sits in its cell by its
// anchor and fill, a row's baseline-anchored components on one baseline.
// The components of the grid are the container's children, as the view
// manager lists them, that take part in layout, are visible and have a
// record; the others are the base's (Layout).
//
// The grid is held to MAX_CELLS columns and rows: a record placing or
// spanning a cell beyond is clamped to the limit, with one warning per pass
// naming the component. The map of records holds its components until they
// are removed.
class GridBagLayout : public Layout {
    RT_OBJECT
public:
    static constexpr int MAX_CELLS = 1024;

    GridBagLayout();
    ~GridBagLayout() override;

    // A record in cell (gridX, gridY), the rest at the record's defaults;
    // further arguments are ignored.
    IConstraintPtr createConstraint(const rt::ValueList& args = {}) override;
    IConstraintPtr getConstraint(const rt::Value& component) const override;
    void setConstraint(const rt::Value& component, const IConstraintPtr& constraint) override;
    void removeConstraint(const rt::Value& component) override;
    std::optional<graphic::Dimension> preferredLayoutSize() override;
    std::optional<graphic::Dimension> minimumLayoutSize() override;

    void measure() override;
    void updateDisplayList(double width, double height) override;

    // The grid of the latest arranging pass (none before the first).
    const GridBagLayoutInfo* layoutInfo() const { return m_layoutInfo.get(); }

protected:
    void updateDisplayListWithConstraints(double width, double height) override;

    struct Cell {
        tk::UIComponent* component;
        GridBagConstraint* record;
    };
    // The components of the grid with their records, in the container's order.
    std::vector<Cell> cells() const;

    std::unique_ptr<GridBagLayoutInfo> getLayoutInfo(bool minimum);
    static graphic::Dimension getMinSize(const GridBagLayoutInfo& info);
    void arrangeGrid(double width, double height);
    static bool calculateBaseline(const tk::UIComponent& component, GridBagConstraint& record, double width,
                                  double height);
    // Turns a cell into the component's rectangle.
    void adjustForGravity(const GridBagConstraint& record, QRectF& rect) const;

private:
    void alignOnBaseline(const GridBagConstraint& record, QRectF& rect, double cellY, double cellHeight) const;
    void alignAboveBaseline(const GridBagConstraint& record, QRectF& rect, double cellY, double cellHeight) const;
    void alignBelowBaseline(const GridBagConstraint& record, QRectF& rect, double cellY, double cellHeight) const;
    static void centerVertically(const GridBagConstraint& record, QRectF& rect, double cellHeight);
    // Holds a cell within the grid's limit; answers whether it had to.
    static bool clamp(long long& x, long long& y, long long& w, long long& h);
    void warnClamped(const std::vector<const tk::UIComponent*>& components);

    struct Entry {
        rt::Value component;
        GridBagConstraintPtr record;
    };
    std::unordered_map<const rt::Object*, Entry> m_records;
    std::unique_ptr<GridBagLayoutInfo> m_layoutInfo;
    // A clamped grid was reported in this pass.
    bool m_warned = false;
};

using GridBagLayoutPtr = std::shared_ptr<GridBagLayout>;

} // namespace os::ui::layout
