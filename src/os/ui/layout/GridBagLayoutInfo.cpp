/*
 * Answers whether a row has a baseline, from the marks GridBagLayout::getLayoutInfo leaves in
 * baselineType, and writes the grid out as text.
 */
#include "os/ui/layout/GridBagLayoutInfo.h"

#include "os/ui/layout/GridBagConstraint.h"
#include "rt/core/Value.h"

#include <QStringList>

namespace os::ui::layout {

namespace {
QString listText(const std::vector<double>& list)
{
    QStringList entries;
    for (double entry : list)
        entries << rt::Value(entry).toString();
    return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
}
} // namespace

bool GridBagLayoutInfo::hasBaseline(int row) const
{
    // The flag covers the whole grid and the entry one row, so a row without baseline cells
    // answers false even when others have them.
    return _hasBaseline && at(baselineType, row) != 0;
}

bool GridBagLayoutInfo::hasConstantDescent(int row) const
{
    return _hasBaseline && (at(baselineType, row) & GridBagConstraint::BASELINE_RESIZE_CONSTANT_DESCENT) != 0;
}

QString GridBagLayoutInfo::toString() const
{
    return QStringLiteral("width: %1, height: %2, startX: %3, startY: %4, minWidth: %5, minHeight: %6, "
                          "weightX: %7, weightY: %8")
        .arg(width)
        .arg(height)
        .arg(startx)
        .arg(starty)
        .arg(listText(minWidth), listText(minHeight), listText(weightX), listText(weightY));
}

} // namespace os::ui::layout
