/*
 * Keeps a selection object in step with rows that are ticked one by one. A row reports its new
 * state to rowTicked, which edits the selection and then raises one event on the group. The
 * selection can be replaced or set to null; while it is null, ticks are neither recorded nor
 * announced.
 */
#include "os/ui/control/ChoiceGroup.h"

#include "os/kernel/event/SelectionEvent.h"
#include "os/ui/layout/FlowLayout.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ChoiceGroup, "os.ui.control::ChoiceGroup", b)
{
    b.base<mvc::view::CollectionList>()
        .property("selection", &ChoiceGroup::selection, &ChoiceGroup::setSelection)
        .property("selectedItems", &ChoiceGroup::selectedItems, &ChoiceGroup::setSelectedItems);
}

ChoiceGroup::ChoiceGroup()
{
    setPercentWidth(100);
    setMinHeight(32);
    setLayout(rt::make<layout::FlowLayout>());
}

ChoiceGroup::~ChoiceGroup() = default;

void ChoiceGroup::setSelection(const kernel::core::SelectionPtr& selection)
{
    if (selection == m_selection)
        return;
    // The new selection is stored before the event goes out, so a listener that reads `selection`
    // already sees it; the old one travels in the event.
    const kernel::core::SelectionPtr old = std::exchange(m_selection, selection);
    dispatchPropertyChange(QStringLiteral("selection"), rt::toValue(old), rt::toValue(selection));
}

rt::VectorPtr ChoiceGroup::selectedItems() const
{
    // A null selection reads as an empty vector, so callers need no null check.
    return m_selection ? m_selection->selectedItems() : rt::Vector::create();
}

void ChoiceGroup::setSelectedItems(const rt::VectorPtr& items)
{
    if (m_selection)
        m_selection->setSelectedItems(items);
}

void ChoiceGroup::rowTicked(tk::UIComponent& row, const rt::Value& item, bool selected)
{
    if (!m_selection)
        return;
    if (selected) {
        // Guards against a duplicate: with A held, another tick of A leaves the selection at A
        // alone, yet the event below is still raised.
        if (!m_selection->isSelected(item))
            m_selection->addItem(item);
    } else {
        m_selection->removeItem(item);
    }
    dispatchEvent(rt::makeEvent<kernel::event::SelectionEvent>(kernel::event::SelectionEvent::SELECTION,
                                                               rt::toValue(m_selection), row.toValue()));
}

void ChoiceGroup::itemSelected(int /*index*/, bool /*selected*/) {}

void ChoiceGroup::itemShowingCaret(int /*index*/, bool /*showsCaret*/) {}

} // namespace os::ui::control
