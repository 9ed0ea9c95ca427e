#pragma once

#include "os/ui/layout/Constraint.h"

namespace os::ui::layout {

// The record of one element in a grid-bag layout: its cell (gridX, gridY; a
// negative value places it after the cells already in its rows or columns),
// its spans (REMAINDER to the last column or row, RELATIVE to the one before
// it), its claims on extra room (weights), where it sits in its cell and
// whether it stretches (anchor, fill), its margins (insets) and internal
// padding (ipad). The fourteen fields announce a change as "propertyChange"
// and are saved as attributes of the record's own element.
//
// The working fields (the resolved cell, the baseline measures and the
// cell's working size) are the layout's scratch, written by every pass and
// never saved: a pass leaves the record's own minWidth and minHeight, and
// what is saved of them, as they were read.
class GridBagConstraint : public Constraint {
    RT_OBJECT
public:
    static constexpr int RELATIVE = -1;
    static constexpr int REMAINDER = 0;

    static constexpr int NONE = 0;
    static constexpr int BOTH = 1;
    static constexpr int HORIZONTAL = 2;
    static constexpr int VERTICAL = 3;

    static constexpr int CENTER = 10;
    static constexpr int NORTH = 11;
    static constexpr int NORTHEAST = 12;
    static constexpr int EAST = 13;
    static constexpr int SOUTHEAST = 14;
    static constexpr int SOUTH = 15;
    static constexpr int SOUTHWEST = 16;
    static constexpr int WEST = 17;
    static constexpr int NORTHWEST = 18;
    static constexpr int TOP = NORTH;
    static constexpr int TOP_RIGHT = NORTHEAST;
    static constexpr int RIGHT = EAST;
    static constexpr int BOTTOM_RIGHT = SOUTHEAST;
    static constexpr int BOTTOM = SOUTH;
    static constexpr int BOTTOM_LEFT = SOUTHWEST;
    static constexpr int LEFT = WEST;
    static constexpr int TOP_LEFT = NORTHWEST;
    static constexpr int PAGE_START = 19;
    static constexpr int PAGE_END = 20;
    static constexpr int LINE_START = 21;
    static constexpr int LINE_END = 22;
    static constexpr int FIRST_LINE_START = 23;
    static constexpr int FIRST_LINE_END = 24;
    static constexpr int LAST_LINE_START = 25;
    static constexpr int LAST_LINE_END = 26;
    static constexpr int BASELINE = 256;
    static constexpr int BASELINE_LEADING = 512;
    static constexpr int BASELINE_TRAILING = 768;
    static constexpr int ABOVE_BASELINE = 1024;
    static constexpr int ABOVE_BASELINE_LEADING = 1280;
    static constexpr int ABOVE_BASELINE_TRAILING = 1536;
    static constexpr int BELOW_BASELINE = 1792;
    static constexpr int BELOW_BASELINE_LEADING = 2048;
    static constexpr int BELOW_BASELINE_TRAILING = 2304;

    static constexpr int BASELINE_RESIZE_CONSTANT_ASCENT = 1;
    static constexpr int BASELINE_RESIZE_CONSTANT_DESCENT = 2;
    static constexpr int BASELINE_RESIZE_CENTER_OFFSET = 4;
    static constexpr int BASELINE_RESIZE_OTHER = 8;

    // The insets come top, left, bottom, right.
    explicit GridBagConstraint(int gridX = 0, int gridY = 0, int gridWidth = 1, int gridHeight = 1, double weightX = 0,
                               double weightY = 0, int anchor = WEST, int fill = NONE, int insetTop = 0,
                               int insetLeft = 0, int insetBottom = 0, int insetRight = 0, int ipadX = 0,
                               int ipadY = 0);
    ~GridBagConstraint() override;

    int gridX() const { return m_gridX; }
    void setGridX(int value);
    int gridY() const { return m_gridY; }
    void setGridY(int value);
    int gridWidth() const { return m_gridWidth; }
    void setGridWidth(int value);
    int gridHeight() const { return m_gridHeight; }
    void setGridHeight(int value);
    double weightX() const { return m_weightX; }
    void setWeightX(double value);
    double weightY() const { return m_weightY; }
    void setWeightY(double value);
    int anchor() const { return m_anchor; }
    void setAnchor(int value);
    int fill() const { return m_fill; }
    void setFill(int value);
    int insetTop() const { return m_insetTop; }
    void setInsetTop(int value);
    int insetBottom() const { return m_insetBottom; }
    void setInsetBottom(int value);
    int insetLeft() const { return m_insetLeft; }
    void setInsetLeft(int value);
    int insetRight() const { return m_insetRight; }
    void setInsetRight(int value);
    int ipadX() const { return m_ipadX; }
    void setIpadX(int value);
    int ipadY() const { return m_ipadY; }
    void setIpadY(int value);

    // The fill stretches the element to its cell's height.
    bool isVeriticallyResizable() const { return m_fill == BOTH || m_fill == VERTICAL; }

    // The base record's element with the fourteen attributes written after
    // the base's, every time, in the order of the fields above.
    rt::XmlPtr getXML(const rt::Value& option = rt::Value::null()) override;
    // The base's reading, then the fourteen attributes again in every case:
    // integers truncated (0 when no number), weights NaN when no number, an
    // absent or empty attribute 0, but an absent anchor keeps the anchor.
    void setXML(const rt::XmlPtr& xml, const rt::Value& option = rt::Value::null()) override;

    // --- The layout's working fields.
    int tempX = 0;
    int tempY = 0;
    int tempWidth = 0;
    int tempHeight = 0;
    int ascent = 0;
    int descent = 0;
    int baseLineResizeBehavior = BASELINE_RESIZE_CONSTANT_DESCENT;
    // The cell's working size: the element's minimum or preferred size, rounded up.
    double workingWidth = 0;
    double workingHeight = 0;

private:
    void writeGrid(const rt::XmlPtr& xml) const;
    void readGrid(const rt::XmlPtr& xml);

    int m_gridX = 0;
    int m_gridY = 0;
    int m_gridWidth = 1;
    int m_gridHeight = 1;
    double m_weightX = 0;
    double m_weightY = 0;
    int m_anchor = WEST;
    int m_fill = NONE;
    int m_insetTop = 0;
    int m_insetBottom = 0;
    int m_insetLeft = 0;
    int m_insetRight = 0;
    int m_ipadX = 0;
    int m_ipadY = 0;
};

using GridBagConstraintPtr = std::shared_ptr<GridBagConstraint>;

} // namespace os::ui::layout
