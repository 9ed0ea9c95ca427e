/*
 * Opens and closes the context menu list, of which one is tracked at a time for all menus.
 * openAt() closes the list on show, finds the owner of a menu at the point, raises "menuSelect",
 * then builds a label for each visible entry and hands the list to the pop-up manager. From then
 * on the list watches the stage for a press outside it, while a click on an enabled entry closes
 * it and notifies that entry. shown() holds the list weakly and so does not keep it alive.
 */
#include "tk/input/ContextMenu.h"

#include "rt/core/Class.h"
#include "tk/containers/VGroup.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ContextMenuEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(ContextMenu, "tk.input::ContextMenu", b)
{
    b.base<rt::EventDispatcher>()
        .property("builtInItemsHidden", &ContextMenu::builtInItemsHidden)
        .method("hideBuiltInItems", &ContextMenu::hideBuiltInItems);
}

namespace {

constexpr std::uint32_t TEXT_COLOR = 0x222222;
constexpr std::uint32_t DISABLED_COLOR = 0xAAAAAA;

// The list of entries shown at the pointer; a press outside it closes it.
class ContextMenuList : public VGroup {
    RT_OBJECT
public:
    // Both phases: a press on the bare stage reaches only its bubble listeners.
    void watch(StageRoot& stage)
    {
        for (const bool capture : {true, false})
            stage.addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &ContextMenuList::stagePressed), capture);
    }

    void close()
    {
        // The listeners come off first, while the list can still reach its stage. Each removal has
        // to name the same handler and phase as watch() did.
        if (StageRoot* onStage = stage())
            for (const bool capture : {true, false})
                onStage->removeEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &ContextMenuList::stagePressed),
                                             capture);
        PopUpManager::getInstance().removePopUp(self<UIComponent>());
    }

protected:
    void updateDisplayList(double width, double height) override
    {
        VGroup::updateDisplayList(width, height);
        // Without clearing, each pass would draw over the shapes of the one before.
        graphics().clear();
        graphics().lineStyle(1, 0x999999, 1);
        graphics().beginFill(0xFFFFFF, 1);
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
    }

private:
    void stagePressed(const std::shared_ptr<MouseEvent>& event)
    {
        // A press on an entry must leave the list open, or the click that chooses the entry could
        // not follow. A target that is no display object counts as outside.
        const auto* target = dynamic_cast<const DisplayObject*>(event->targetObject());
        if (!target || !target->isDescendantOf(this))
            close();
    }
};

std::weak_ptr<ContextMenuList>& shown()
{
    static std::weak_ptr<ContextMenuList> list;
    return list;
}

UIComponent* menuOwnerAt(DisplayObject* target)
{
    // Components without a ContextMenu are passed over: a press on a label inside a panel finds
    // the panel's menu if the label has none. A null target gives null.
    for (DisplayObject* object = target; object; object = object->parent())
        if (auto* component = dynamic_cast<UIComponent*>(object))
            if (std::dynamic_pointer_cast<ContextMenu>(component->contextMenu()))
                return component;
    return nullptr;
}

} // namespace

RT_DEFINE_CLASS(ContextMenuList, "tk.input::ContextMenuList", b)
{
    b.base<VGroup>();
}

ContextMenu::ContextMenu() = default;

ContextMenu::~ContextMenu() = default;

bool ContextMenu::openAt(StageRoot& stage, double stageX, double stageY)
{
    // Done before the search, so that the old list is not what the point hits.
    closeShown();
    DisplayObject* target = stage.findMouseTarget(QPointF(stageX, stageY));
    UIComponent* owner = menuOwnerAt(target);
    if (!owner)
        return false;
    // These strong references keep menu, owner and target alive while the listeners of
    // "menuSelect" run.
    const auto menu = std::dynamic_pointer_cast<ContextMenu>(owner->contextMenu());
    const auto ownerPtr = owner->self<DisplayObject>();
    const auto targetPtr = target ? target->self<DisplayObject>() : nullptr;
    // Comes before the entries are read, so that changes the listeners make to them show in this
    // list.
    menu->dispatchEvent(
        rt::makeEvent<ContextMenuEvent>(ContextMenuEvent::MENU_SELECT, false, false, targetPtr, ownerPtr));

    auto list = rt::make<ContextMenuList>();
    list->setPaddings(1, 4, 1, 4);
    list->setGap(0);
    for (const auto& item : menu->customItems()) {
        if (!item || !item->visible)
            continue;
        auto entry = rt::make<Label>();
        entry->setText(item->caption);
        entry->setStyle(QStringLiteral("color"), item->enabled ? TEXT_COLOR : DISABLED_COLOR);
        entry->setMinWidth(120);
        entry->setMinHeight(28);
        entry->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
        // The click handler holds weak references, so an open list does not prolong the life of
        // the entry, owner or target.
        const std::weak_ptr<ContextMenuItem> weakItem = item;
        const std::weak_ptr<DisplayObject> weakOwner = ownerPtr;
        const std::weak_ptr<DisplayObject> weakTarget = targetPtr;
        entry->addEventListener(MouseEvent::CLICK, rt::Listener::bound(entry.get(), [=](const rt::EventPtr&) {
                                    const auto chosen = weakItem.lock();
                                    // `enabled` is read at the click, not when the list was built.
                                    // A disabled entry does nothing and leaves the list open.
                                    if (!chosen || !chosen->enabled)
                                        return;
                                    // Closing comes before the event, so a list that a listener
                                    // opens in response is not closed here.
                                    closeShown();
                                    chosen->dispatchEvent(
                                        rt::makeEvent<ContextMenuEvent>(ContextMenuEvent::MENU_ITEM_SELECT, false,
                                                                        false, weakTarget.lock(), weakOwner.lock()));
                                }));
        list->addElement(entry);
    }
    // A menu was found, so the answer is true even though no entry is visible and nothing is
    // shown.
    if (list->numElements() == 0)
        return true;
    PopUpManager::getInstance().addPopUp(list, ownerPtr, false);
    list->move(stageX, stageY);
    list->watch(stage);
    shown() = list;
    return true;
}

std::shared_ptr<UIComponent> ContextMenu::shownList()
{
    return shown().lock();
}

void ContextMenu::closeShown()
{
    // The locked pointer keeps the list alive until close() has returned.
    if (const auto list = shown().lock())
        list->close();
    shown().reset();
}

} // namespace tk
