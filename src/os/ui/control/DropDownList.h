#pragma once

#include "os/ui/control/ValueSelection.h"
#include "tk/controls/DropDownList.h"

namespace os::ui::control {

// The toolkit's drop-down list, selected by value: `selectedValue` written
// asks the next commit pass for the first item whose `valueField` field
// holds it (see ValueSelection) and is announced by "propertyChange" (only
// such a write: a selection by the user or by index is not); read, it is
// the selected item's field, else null. Every commit pass, and so every
// change of `selectedIndex`, selects the first item while none is selected
// and `autoSelectFirstItem` is on, whatever value was requested.
class DropDownList : public tk::DropDownList {
    RT_OBJECT
public:
    DropDownList();
    ~DropDownList() override;

    const QString& valueField() const { return m_selection.valueField; }
    void setValueField(const QString& field) { m_selection.valueField = field; }
    bool autoSelectFirstItem() const { return m_selection.autoSelectFirstItem; }
    // Announced by "propertyChange".
    void setAutoSelectFirstItem(bool select);
    rt::Value selectedValue() const;
    void setSelectedValue(const rt::Value& value);
    // The toolkit's, then a commit pass.
    void setSelectedIndex(int index);

    void setDataProvider(const rt::IListPtr& list) override;

protected:
    void commitProperties() override;

private:
    ValueSelection m_selection;
};

} // namespace os::ui::control
