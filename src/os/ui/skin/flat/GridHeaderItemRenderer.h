#pragma once

#include "tk/graphics/ColorTransform.h"
#include "tk/grids/GridItemRenderer.h"

namespace tk {
class Rect;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin::flat {

// A column header of the flat data grid: a fill in the header's
// "chromeColor", an outline while its column is the highlighted selected
// one, the label (centred, one line unless `maxDisplayedLines` says more)
// and, while the header group shows a sort indicator for the column, one
// made by `sortIndicator` (GridHeaderItemRendererInnerClass0 unless set).
//
// A chrome colour other than the neutral grey tints the whole header by
// its offsets from 0xCCCCCC while the label and the indicator are tinted
// back, so they keep their own colours; one transform serves every header.
class GridHeaderItemRenderer : public tk::GridItemRenderer {
    RT_OBJECT
public:
    static constexpr std::uint32_t DEFAULT_CHROME_COLOR = 0xCCCCCC;
    static constexpr int DEFAULT_CHROME_CHANNEL = 204;
    static inline const QString MAX_DISPLAYED_LINES_CHANGED = QStringLiteral("maxDisplayedLinesChanged");
    static inline const QString SORT_INDICATOR_CHANGED = QStringLiteral("sortIndicatorChanged");

    GridHeaderItemRenderer();
    ~GridHeaderItemRenderer() override;

    int maxDisplayedLines() const { return m_maxDisplayedLines; }
    void setMaxDisplayedLines(int lines);
    // The set factory, else the default one.
    rt::Value sortIndicator() const;
    void setSortIndicator(const rt::Value& factory);
    const rt::ObjectPtr& defaultSortIndicator() const { return m_defaultSortIndicator; }

    const std::shared_ptr<tk::Rect>& fill() const { return m_fill; }
    const std::shared_ptr<tk::Rect>& selectionIndicator() const { return m_selectionIndicator; }
    const tk::GroupPtr& labelDisplayGroup() const { return m_labelDisplayGroup; }
    const tk::GroupPtr& sortIndicatorGroup() const { return m_sortIndicatorGroup; }
    // The indicator made for the column's sorting (null while none shows).
    const tk::UIComponentPtr& sortIndicatorInstance() const { return m_sortIndicatorInstance; }
    bool colorized() const { return m_colorized; }

    void prepare(bool hasBeenRecycled) override;
    void styleChanged(const QString& styleProp) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void dropSortIndicator();
    void colorize();

    std::shared_ptr<tk::Rect> m_fill;
    std::shared_ptr<tk::SolidColor> m_fillColor;
    std::shared_ptr<tk::Rect> m_selectionIndicator;
    std::shared_ptr<tk::SolidColorStroke> m_selectionStroke;
    tk::GroupPtr m_labelDisplayGroup;
    tk::GroupPtr m_sortIndicatorGroup;
    rt::ObjectPtr m_defaultSortIndicator;
    int m_maxDisplayedLines = 1;
    rt::Value m_sortIndicator;
    tk::UIComponentPtr m_sortIndicatorInstance;
    bool m_chromeColorChanged = false;
    bool m_colorized = false;

    // Filled anew before each use.
    static tk::ColorTransform s_transform;
};

using GridHeaderItemRendererPtr = std::shared_ptr<GridHeaderItemRenderer>;

} // namespace os::ui::skin::flat
