/*
 * Holds one table of the five chart kinds and derives everything else from it: the icon records,
 * the list of supported types and the label lookup. Each icon getter goes through iconAt() to
 * icons(), which builds the shared records at first use and completes their font entries once a
 * theme style can be reached. The row order of the table is the index that ties a kind to its
 * icon.
 */
#include "os/ui/olap/chart/ChartType.h"

#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"

#include <array>

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(ChartType, "os.ui.olap.chart::ChartType", b)
{
    b.base<rt::Object>().staticMethod("SUPPORT_TYPES",
                                      [](const rt::ValueList&) { return rt::Value(ChartType::SUPPORT_TYPES()); });
}

namespace {
struct Kind {
    QString name;
    QString label;
    char16_t glyph;
};

// The getters below use fixed row numbers, 0 for line up to 4 for the table, so a reordered or
// inserted row must be matched there.
const std::array<Kind, 5>& kinds()
{
    static const std::array<Kind, 5> table{{
        {ChartType::LINE_CHART, QStringLiteral("折线图"), u'\uF0CB'},
        {ChartType::BAR_CHART, QStringLiteral("直方图"), u'\uF036'},
        {ChartType::COLUMN_CHART, QStringLiteral("柱状图"), u'\uF080'},
        {ChartType::PIE_CHART, QStringLiteral("饼图"), u'\uF192'},
        {ChartType::GRID_CHART, QStringLiteral("表格"), u'\uF0CE'},
    }};
    return table;
}

struct Icons {
    std::array<std::shared_ptr<rt::PlainObject>, 5> records;
    bool filled = false;
};

// Building and filling are separate steps: the glyphs need no theme, while the font entries do, so
// a call before the controller exists still returns usable records.
Icons& icons()
{
    static std::unique_ptr<Icons> held;
    if (!held) {
        held = std::make_unique<Icons>();
        for (std::size_t i = 0; i < kinds().size(); ++i)
            held->records[i] = rt::PlainObject::create({{"fontFamily", QString()},
                                                        {"fontWeight", QString()},
                                                        {"fontSize", 0},
                                                        {"text", QString(QChar(kinds()[i].glyph))}});
        // Registered once per build of the records; after the reset, the next call builds new ones
        // and registers again.
        rt::Singletons::onCreated([] { held.reset(); });
    }
    Icons& current = *held;
    // The flag stays false while the controller or style is missing, so each later call tries
    // again and fills the same records in place.
    if (!current.filled)
        if (const auto controller = mvc::ApplicationController::getInstance())
            if (const auto style = controller->theme()->style()) {
                for (const auto& record : current.records) {
                    record->set(QStringLiteral("fontFamily"), style->iconFontFamily());
                    record->set(QStringLiteral("fontWeight"), style->iconFontWeight());
                    record->set(QStringLiteral("fontSize"), style->iconFontSize());
                }
                current.filled = true;
            }
    return current;
}

rt::Value iconAt(std::size_t index)
{
    return rt::Value(icons().records[index]);
}
} // namespace

rt::Value ChartType::LINE_CHART_ICON()
{
    return iconAt(0);
}

rt::Value ChartType::BAR_CHART_ICON()
{
    return iconAt(1);
}

rt::Value ChartType::COLUMN_CHART_ICON()
{
    return iconAt(2);
}

rt::Value ChartType::PIE_CHART_ICON()
{
    return iconAt(3);
}

rt::Value ChartType::GRID_ICON()
{
    return iconAt(4);
}

rt::ArrayPtr ChartType::SUPPORT_TYPES()
{
    const auto types = rt::Array::create();
    for (std::size_t i = 0; i < kinds().size(); ++i)
        types->push(rt::Value(
            rt::PlainObject::create({{"label", kinds()[i].label}, {"name", kinds()[i].name}, {"icon", iconAt(i)}})));
    return types;
}

QString ChartType::labelOf(const QString& name)
{
    for (const Kind& kind : kinds())
        if (kind.name == name)
            return kind.label;
    return QString();
}

} // namespace os::ui::olap::chart
