#pragma once

#include "os/ui/skin/flat/GridStyleRect.h"

#include <vector>

namespace os::ui::skin::flat {

// A row's background: the entry of the data grid's "alternatingRowColors"
// (numbers or colour names, as a list or a comma-separated text) at the
// row's index modulo the list's length; white when the style is unset or empty.
class DataGridSkinInnerClass0 : public GridStyleRect {
    RT_OBJECT
public:
    DataGridSkinInnerClass0();
    ~DataGridSkinInnerClass0() override;

    // The colours of a style value, names resolved; entries that name no colour are skipped.
    static std::vector<std::uint32_t> rowColors(const rt::Value& style);

protected:
    std::uint32_t colorFor(const tk::DataGrid& dataGrid, int rowIndex) const override;
};

} // namespace os::ui::skin::flat
