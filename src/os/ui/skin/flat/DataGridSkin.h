#pragma once

#include "tk/skins/Skin.h"

#include <vector>

namespace tk {
class Grid;
class GridColumnHeaderGroup;
class Line;
class Rect;
class Scroller;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin::flat {

// The flat theme's data grid: the column headers ("columnHeaderGroup",
// flat header renderers) over a line ("headerSeparator") over the rows
// ("scroller" holding "grid"), on a background in the content background
// colour ("background", its fill "bgFill") inside an outline ("border",
// shown only while "borderVisible" is true).
//
// The rows take their colours from the data grid's styles at each use:
// "alternatingRowColors" for their backgrounds, "rollOverColor" and
// "selectionColor" for the hover and selection fills. The body draws no
// caret and no lines between columns; "headerColor", when set, becomes
// every header's "chromeColor". The skin is tinted by its "chromeColor",
// all but the scroller, the background and the headers.
// States "normal" and "disabled" (half opacity).
class DataGridSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double MIN_WIDTH = 89;
    static constexpr double MIN_HEIGHT = 84;

    DataGridSkin();
    ~DataGridSkin() override;

    const std::shared_ptr<tk::GridColumnHeaderGroup>& columnHeaderGroup() const { return m_headers; }
    const std::shared_ptr<tk::Line>& headerSeparator() const { return m_headerSeparator; }
    const std::shared_ptr<tk::Scroller>& scroller() const { return m_scroller; }
    const std::shared_ptr<tk::Grid>& grid() const { return m_grid; }
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    // The background's fill, which the skin base colours with the content background.
    std::shared_ptr<tk::SolidColor> bgFill() const;
    const std::shared_ptr<tk::Rect>& border() const { return m_border; }
    const std::shared_ptr<tk::SolidColorStroke>& borderStroke() const { return m_borderStroke; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Rect> m_border;
    std::shared_ptr<tk::SolidColorStroke> m_borderStroke;
    std::shared_ptr<tk::GridColumnHeaderGroup> m_headers;
    std::shared_ptr<tk::Line> m_headerSeparator;
    std::shared_ptr<tk::Scroller> m_scroller;
    std::shared_ptr<tk::Grid> m_grid;
    // Parts are held weakly by the skin base: the skin keeps its factories.
    std::vector<rt::ObjectPtr> m_factories;
};

} // namespace os::ui::skin::flat
