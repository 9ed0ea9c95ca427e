/*
 * Turns selection in an inner list into single commands. The setters keep a value for the getters
 * and pass it on to the list. A "change" of the list leads to listChangeHandler(), which reads the
 * selected item, dispatches it and then empties the selection.
 */
#include "os/ui/control/PopUpItemMenu.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/ItemMenuList.h"
#include "rt/core/Class.h"
#include "tk/events/IndexChangeEvent.h"

namespace os::ui::control {

RT_DEFINE_CLASS(PopUpItemMenu, "os.ui.control::PopUpItemMenu", b)
{
    b.base<tk::VGroup>()
        .property("dataProvider", &PopUpItemMenu::dataProvider, &PopUpItemMenu::setDataProvider)
        .property("direction", &PopUpItemMenu::direction, &PopUpItemMenu::setDirection)
        .property("list", &PopUpItemMenu::list);
}

PopUpItemMenu::PopUpItemMenu() : m_list(rt::make<ItemMenuList>())
{
    verticalLayout().setPaddingTop(0);
    verticalLayout().setPaddingBottom(PADDING_BOTTOM);
    m_list->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener(this, &PopUpItemMenu::listChangeHandler));
    addElement(m_list);
}

PopUpItemMenu::~PopUpItemMenu() = default;

void PopUpItemMenu::setDataProvider(const rt::IListPtr& list)
{
    m_dataProvider = list;
    m_list->setDataProvider(list);
}

void PopUpItemMenu::setDirection(const QString& direction)
{
    m_direction = direction;
    m_list->direction = direction;
}

void PopUpItemMenu::listChangeHandler(const rt::EventPtr& /*event*/)
{
    const rt::Value command = m_list->selectedItem();
    // A change that leaves nothing selected carries no command, so nothing is reported.
    if (command.isNullish())
        return;
    // The command is held in a local, and the selection is cleared only after the dispatch, so
    // listeners still find the item selected.
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(ITEM_CLICK, command));
    // Cleared from code: "valueCommit" only, no "change".
    m_list->setSelectedIndex(tk::List::NO_SELECTION);
}

} // namespace os::ui::control
