#pragma once

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/navigation/NavigationList.h"
#include "tk/core/UIComponent.h"

// What the rows of navigation lists and bars share: their owner read and
// written as the list kind they belong to, and the tap reported on it.
namespace os::ui::navigation::rows {

// The row's owner when it is a List (null otherwise).
template <class List>
std::shared_ptr<List> ownerAs(const tk::UIComponent& row)
{
    rt::Object* const owner = row.owner();
    return owner ? std::dynamic_pointer_cast<List>(owner->shared_from_this()) : nullptr;
}

// Makes the list the row's owner, announcing `property` on a change.
template <class List>
void setOwner(tk::UIComponent& row, const std::shared_ptr<List>& list, const QString& property)
{
    const auto old = ownerAs<List>(row);
    if (old == list)
        return;
    row.setOwner(list);
    row.dispatchPropertyChange(property, rt::toValue(old), rt::toValue(list));
}

// The owning list raises "itemClick" with the row's entry.
inline void reportTap(const std::shared_ptr<NavigationList>& owner, const rt::Value& entry)
{
    if (owner)
        owner->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(NavigationList::ITEM_CLICK, entry));
}

} // namespace os::ui::navigation::rows
