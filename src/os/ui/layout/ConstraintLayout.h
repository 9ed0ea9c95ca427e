#pragma once

#include "os/ui/layout/ConstraintExpression.h"
#include "os/ui/layout/IConstraint.h"
#include "tk/layouts/ConstraintColumn.h"
#include "tk/layouts/ConstraintRow.h"
#include "tk/layouts/LayoutBase.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tk {
class ILayoutElement;
}

namespace os::ui::layout {

// Places each element by the offsets of its edges and of its text baseline,
// measured from the container's edges or from the edges and baselines of
// named columns and rows ("col1:10"), and sizes it by percentages or by two
// opposite offsets within its own bounds. Columns and rows come from
// `columnCount` / `rowCount` ("column0", "row0", ...) and from the user's
// `columns` / `rows` (replacing those of the same id, else appended);
// named records (`constraints`) are merged once into the elements of the
// same component name. Measuring and arranging each parse the elements
// afresh and keep the parse only for that pass (it holds no element).
//
// A boundary that names no column or row raises a ConstraintError
// ("columnNotFound", "rowNotFound"), a row baseline on another boundary than
// "maxAscent" an error ("invalidBaselineOnRow"); the container's pass logs it
// and keeps the last arrangement. The layout is never virtual.
class ConstraintLayout : public tk::LayoutBase {
    RT_OBJECT
public:
    ConstraintLayout();
    ~ConstraintLayout() override;

    const std::vector<IConstraintPtr>& constraints() const { return m_constraints; }
    void setConstraints(const std::vector<IConstraintPtr>& constraints) { m_constraints = constraints; }
    const std::vector<tk::ConstraintColumnPtr>& columns() const { return m_columns; }
    void setColumns(const std::vector<tk::ConstraintColumnPtr>& columns) { m_columns = columns; }
    const std::vector<tk::ConstraintRowPtr>& rows() const { return m_rows; }
    void setRows(const std::vector<tk::ConstraintRowPtr>& rows) { m_rows = rows; }

    int columnCount() const { return static_cast<int>(m_constraintColumns.size()); }
    void setColumnCount(int count);
    int rowCount() const { return static_cast<int>(m_constraintRows.size()); }
    void setRowCount(int count);
    // Copies; a later column of an id wins over an earlier one.
    std::vector<tk::ConstraintColumnPtr> constraintColumns() const { return m_constraintColumns; }
    void setConstraintColumns(const std::optional<std::vector<tk::ConstraintColumnPtr>>& columns);
    std::vector<tk::ConstraintRowPtr> constraintRows() const { return m_constraintRows; }
    // Rows with a baseline on another boundary than "maxAscent" are refused
    // ("invalidBaselineOnRow") and the rows stay as they were.
    void setConstraintRows(const std::optional<std::vector<tk::ConstraintRowPtr>>& rows);

    void setTarget(tk::Group* target) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

    // A new named record (none here).
    virtual IConstraintPtr createConstraint(const QString& name);
    // The first named record of that name, else createConstraint(name).
    virtual IConstraintPtr getConstraint(const QString& name);

    // The parse of one element for one pass.
    struct ElementConstraintInfo {
        tk::ILayoutElement* layoutElement = nullptr;
        double left = NaN, right = NaN, top = NaN, bottom = NaN, baseline = NaN;
        QString leftBoundary, rightBoundary, topBoundary, bottomBoundary, baselineBoundary;
        int colSpanLeftIndex = -1, colSpanRightIndex = -1;
        int rowSpanTopIndex = -1, rowSpanBottomIndex = -1, baselineIndex = -1;
    };

    // What the last pass parsed, while it runs (for tests: empty after a pass).
    const std::vector<const ElementConstraintInfo*>& otherElements() const { return m_otherElements; }
    const std::vector<const ElementConstraintInfo*>& colSpanElements() const { return m_colSpanElements; }
    const std::vector<const ElementConstraintInfo*>& rowSpanElements() const { return m_rowSpanElements; }

protected:
    virtual void applyColumns();
    virtual void applyRows();
    virtual void applyConstraints();
    virtual void measureAndPositionColumnsAndRows(double width = NaN, double height = NaN);
    virtual void layoutContent(double width, double height);

    void parseConstraints();
    void clearConstraintCache();
    std::vector<double> measureColumns(double width = NaN);
    std::vector<double> measureRows(double height = NaN);
    // Shares `total` among the percent regions after the others' sizes.
    void constrainPercentRegionSizes(std::vector<double>& sizes, double total, bool columns) const;
    // Preferred width and height, minimum width and height of the other content.
    std::array<double, 4> measureOtherContent() const;
    void applyConstraintsToElement(double width, double height, const ElementConstraintInfo& info) const;
    void checkUseVirtualLayout() const;

private:
    void parseElementConstraints(tk::ILayoutElement* element);
    void updateSizesForElement(const ElementConstraintInfo& info, std::vector<double>& sizes, bool columns) const;
    std::vector<double> measureRegions(bool columns, double extent);
    static ConstraintExpression parseRowBaseline(const tk::ConstraintRow& row);

    std::vector<IConstraintPtr> m_constraints;
    std::vector<tk::ConstraintColumnPtr> m_columns;
    std::vector<tk::ConstraintRowPtr> m_rows;
    bool m_constraintsChanged = true;
    bool m_columnsChanged = true;
    bool m_rowsChanged = true;
    std::vector<tk::ConstraintColumnPtr> m_constraintColumns;
    std::unordered_map<QString, int> m_columnsObject;
    std::vector<tk::ConstraintRowPtr> m_constraintRows;
    std::unordered_map<QString, int> m_rowsObject;

    // --- One pass.
    bool m_parsed = false;
    std::unordered_map<const tk::ILayoutElement*, ElementConstraintInfo> m_constraintCache;
    std::vector<const ElementConstraintInfo*> m_otherElements;
    std::vector<const ElementConstraintInfo*> m_colSpanElements;
    std::vector<const ElementConstraintInfo*> m_rowSpanElements;
    std::vector<ConstraintExpression> m_rowBaselines;
    std::vector<double> m_rowMaxAscents;
};

using ConstraintLayoutPtr = std::shared_ptr<ConstraintLayout>;

} // namespace os::ui::layout
