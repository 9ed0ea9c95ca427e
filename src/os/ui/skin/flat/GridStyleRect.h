#pragma once

#include "tk/grids/IGridVisualElement.h"
#include "tk/primitives/Rect.h"

#include <cstdint>

namespace tk {
class DataGrid;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin::flat {

// A rectangle a grid draws per row or cell whose colour follows a style of
// the data grid that owns the grid: at each preparation only the colour of
// its one fill or stroke is set (nothing is made). A style that is unset
// keeps the colour it had; outside a data grid the piece is left as it is.
class GridStyleRect : public tk::Rect, public tk::IGridVisualElement {
    RT_OBJECT
public:
    enum class Paint { Fill, Stroke };

    explicit GridStyleRect(QString style = {}, Paint paint = Paint::Fill, std::uint32_t initial = 0xFFFFFF);
    ~GridStyleRect() override;

    // The fill or the stroke coloured (the other is null).
    const std::shared_ptr<tk::SolidColor>& solidFill() const { return m_solidFill; }
    const std::shared_ptr<tk::SolidColorStroke>& solidStroke() const { return m_solidStroke; }

    void prepareGridVisualElement(tk::Grid& grid, int rowIndex, int columnIndex) override;

protected:
    // The colour for a row (not-a-colour keeps the current one).
    virtual std::uint32_t colorFor(const tk::DataGrid& dataGrid, int rowIndex) const;
    void setPaintColor(std::uint32_t color);

private:
    QString m_style;
    std::shared_ptr<tk::SolidColor> m_solidFill;
    std::shared_ptr<tk::SolidColorStroke> m_solidStroke;
};

} // namespace os::ui::skin::flat
