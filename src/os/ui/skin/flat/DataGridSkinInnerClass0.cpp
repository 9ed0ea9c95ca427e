/*
 * Chooses a row's background colour from a style that may come in several shapes: rowColors turns
 * the value into a plain list and colorFor indexes it. The list is built anew at each call, so a
 * changed style counts at the next one.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass0.h"

#include "rt/core/Class.h"
#include "rt/core/Sequence.h"
#include "tk/grids/DataGrid.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass0, "os.ui.skin.flat::DataGridSkinInnerClass0", b)
{
    b.base<GridStyleRect>();
}

DataGridSkinInnerClass0::DataGridSkinInnerClass0()
    : GridStyleRect(QStringLiteral("alternatingRowColors"), Paint::Fill, 0xFFFFFF)
{
}

DataGridSkinInnerClass0::~DataGridSkinInnerClass0() = default;

std::vector<std::uint32_t> DataGridSkinInnerClass0::rowColors(const rt::Value& style)
{
    rt::ValueList entries;
    if (const auto sequence = style.as<rt::Sequence>()) {
        for (qsizetype i = 0; i < sequence->length(); ++i)
            entries.push_back(sequence->at(i));
    } else if (style.isString()) {
        // Empty parts are dropped: "white,,red" gives two entries.
        for (const QString& part : style.toString().split(u',', Qt::SkipEmptyParts))
            entries.emplace_back(part.trimmed());
    } else if (!style.isNullish()) {
        entries.push_back(style);
    }
    std::vector<std::uint32_t> colors;
    for (const rt::Value& entry : entries) {
        const std::uint32_t color = tk::StyleManager::getColorName(entry);
        // A skipped entry moves the later ones up.
        if (color != tk::StyleManager::NOT_A_COLOR)
            colors.push_back(color);
    }
    return colors;
}

std::uint32_t DataGridSkinInnerClass0::colorFor(const tk::DataGrid& dataGrid, int rowIndex) const
{
    const auto colors = rowColors(dataGrid.getStyle(QStringLiteral("alternatingRowColors")));
    // The empty test also keeps the modulo below from dividing by zero.
    if (colors.empty() || rowIndex < 0)
        return 0xFFFFFF;
    // With two colours, row 5 takes entry 1.
    return colors[std::size_t(rowIndex) % colors.size()];
}

} // namespace os::ui::skin::flat
