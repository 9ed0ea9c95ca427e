#pragma once

#include "os/kernel/core/Selection.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/core/Array.h"

namespace os::ui::control {

// What the check-box group and the radio-button group share: a list whose
// rows are ticked or cleared by themselves, laid out in flowing rows
// (FlowLayout), across its parent (width 100 %, at least 32 high), drawn
// without the list's border and decorator.
//
// `selection` holds the items of the ticked rows in the order they were
// ticked: a row that comes on appends its item unless it is there already,
// a row that goes off removes it, and each such change raises "selection"
// (a SelectionEvent carrying `selection`, the row as context) on the group.
// The list's own marking of selected rows is off: its selection and the
// rows' ticks are apart. `selectedItems` reads `selection` as a new vector;
// writing it replaces the items of `selection` (which announces that
// itself) and leaves the rows' ticks alone.
class ChoiceGroup : public mvc::view::CollectionList {
    RT_OBJECT
public:
    ChoiceGroup();
    ~ChoiceGroup() override;

    const kernel::core::SelectionPtr& selection() const { return m_selection; }
    // Announced by "propertyChange".
    void setSelection(const kernel::core::SelectionPtr& selection);
    rt::VectorPtr selectedItems() const;
    void setSelectedItems(const rt::VectorPtr& items);

    // A row's tick changed (the row's own setter tells).
    void rowTicked(tk::UIComponent& row, const rt::Value& item, bool selected);

protected:
    void itemSelected(int index, bool selected) override;
    void itemShowingCaret(int index, bool showsCaret) override;

private:
    kernel::core::SelectionPtr m_selection = kernel::core::Selection::create();
};

} // namespace os::ui::control
