#pragma once

#include "rt/core/Array.h"
#include "rt/core/Object.h"

namespace os::ui::olap::chart {

// The chart kinds: their names, shown labels and icons. An icon is a record
// of `fontFamily`, `fontWeight` and `fontSize` (the icon font of the
// application theme's style) and `text` (the kind's glyph). The font entries
// are filled at the first use once an application controller, and so its
// theme, exists; until then they stay empty while the glyphs are there.
// The records live until the singletons are reset.
class ChartType : public rt::Object {
    RT_OBJECT
public:
    static inline const QString LINE_CHART = QStringLiteral("lineChart");
    static inline const QString BAR_CHART = QStringLiteral("barChart");
    static inline const QString COLUMN_CHART = QStringLiteral("columnChart");
    static inline const QString PIE_CHART = QStringLiteral("pieChart");
    static inline const QString GRID_CHART = QStringLiteral("gridChart");

    static rt::Value LINE_CHART_ICON();
    static rt::Value BAR_CHART_ICON();
    static rt::Value COLUMN_CHART_ICON();
    static rt::Value PIE_CHART_ICON();
    static rt::Value GRID_ICON();
    // Records of label, name and icon, in the order line, bar, column, pie, table.
    static rt::ArrayPtr SUPPORT_TYPES();
    // The shown label of a kind's name; empty for another name.
    static QString labelOf(const QString& name);

    QString name;
    QString label;
    QString icon;
};

} // namespace os::ui::olap::chart
