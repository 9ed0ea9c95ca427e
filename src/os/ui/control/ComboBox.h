#pragma once

#include "os/ui/control/ValueSelection.h"
#include "tk/controls/ComboBox.h"

namespace os::ui::control {

// The toolkit's combo box, selected by value: `selectedValue` written asks
// the next commit pass for the first item whose `valueField` field holds it
// (see ValueSelection); read, it is that item's field, or the text of the
// text input while no item is selected (a text the user typed, or a value
// that no item holds, which the field then shows). With nothing requested
// and no selection, the first item is selected (`autoSelectFirstItem`).
class ComboBox : public tk::ComboBox {
    RT_OBJECT
public:
    ComboBox();
    ~ComboBox() override;

    const QString& valueField() const { return m_selection.valueField; }
    void setValueField(const QString& field) { m_selection.valueField = field; }
    bool autoSelectFirstItem() const { return m_selection.autoSelectFirstItem; }
    // Announced by "propertyChange".
    void setAutoSelectFirstItem(bool select);
    rt::Value selectedValue() const;
    // Matched at the next commit pass; no event.
    void setSelectedValue(const rt::Value& value);

    void setDataProvider(const rt::IListPtr& list) override;

protected:
    void commitProperties() override;

private:
    ValueSelection m_selection;
};

} // namespace os::ui::control
