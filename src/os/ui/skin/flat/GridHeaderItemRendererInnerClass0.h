#pragma once

#include "tk/containers/HGroup.h"
#include "tk/grids/IGridVisualElement.h"

namespace tk {
class GradientEntry;
class Label;
class Path;
} // namespace tk

namespace os::ui::skin::flat {

// The default sort indicator of a flat column header: the column's sort
// priority (hidden while only one column sorts) and an arrow in the data
// grid's "symbolColor", pointing down for a descending column and flipped
// for an ascending one.
class GridHeaderItemRendererInnerClass0 : public tk::HGroup, public tk::IGridVisualElement {
    RT_OBJECT
public:
    GridHeaderItemRendererInnerClass0();
    ~GridHeaderItemRendererInnerClass0() override;

    const std::shared_ptr<tk::Label>& priorityLabel() const { return m_priorityLabel; }
    const std::shared_ptr<tk::Path>& arrow() const { return m_arrow; }
    const std::shared_ptr<tk::GradientEntry>& arrowFill1() const { return m_arrowFill1; }
    const std::shared_ptr<tk::GradientEntry>& arrowFill2() const { return m_arrowFill2; }

    void prepareGridVisualElement(tk::Grid& grid, int rowIndex, int columnIndex) override;

private:
    std::shared_ptr<tk::Label> m_priorityLabel;
    std::shared_ptr<tk::Path> m_arrow;
    std::shared_ptr<tk::GradientEntry> m_arrowFill1;
    std::shared_ptr<tk::GradientEntry> m_arrowFill2;
};

} // namespace os::ui::skin::flat
