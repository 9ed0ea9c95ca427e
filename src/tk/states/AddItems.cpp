/*
 * Puts a lazily made item into a container when a state is entered and takes it out when the state
 * is left. apply() resolves the destination, makes the item if there is none, works out the index
 * and adds it; remove() undoes this and, under the "auto" policy, also lets the item go. The held
 * item is the only state carried between the two, and the client is told when an item is made or
 * dropped.
 */
#include "tk/states/AddItems.h"

#include "rt/core/Class.h"
#include "tk/core/UIComponent.h"

namespace tk {

RT_DEFINE_CLASS(AddItems, "tk.states::AddItems", b)
{
    b.base<rt::Object>()
        .implements<IOverride>()
        .property(
            "relativeTo", [](const AddItems& self) { return self.relativeTo.id(); },
            [](AddItems& self, const QString& id) { self.relativeTo = OverrideTarget(id); })
        .field("destructionPolicy", &AddItems::destructionPolicy);
}

AddItems::AddItems(Factory factory, OverrideTarget destination, Position position, OverrideTarget relativeTo)
    : factory(std::move(factory)),
      destination(std::move(destination)),
      position(position),
      relativeTo(std::move(relativeTo))
{
}

namespace {
// Finds the sibling's index, or returns -1 when an id matches no child. For an id, the first child
// whose id or name equals it wins.
int siblingIndex(UIComponent& client, const DisplayObjectContainer& container, const OverrideTarget& sibling)
{
    if (sibling.namesObject()) {
        const auto object = std::dynamic_pointer_cast<DisplayObject>(sibling.resolve(client));
        return object ? container.childIndex(object.get()) : -1;
    }
    const QString& idOrName = sibling.id();
    // Without this, an empty key would match the first child whose id or name is empty.
    if (idOrName.isEmpty())
        return -1;
    for (int i = 0; i < container.numChildren(); ++i) {
        const auto& c = container.children()[i];
        if (c->id() == idOrName || c->name() == idOrName)
            return i;
    }
    return -1;
}
} // namespace

void AddItems::apply(UIComponent& client)
{
    const auto dest = std::dynamic_pointer_cast<DisplayObjectContainer>(destination.resolve(client));
    // Checked before the factory runs, so nothing is made while the destination cannot be
    // resolved.
    if (!dest)
        return;
    const bool created = !m_item;
    if (created) {
        if (!factory)
            return;
        m_item = factory();
        if (!m_item)
            return;
    }
    // An item already in the destination keeps its place, so a repeated apply() neither moves it
    // nor announces it again.
    if (m_item->parent() == dest.get())
        return;
    // The end is the default, and it stays in force when the sibling is not found. With children
    // A, B, C, Before B gives 1 and After B gives 2.
    int index = dest->numChildren();
    if (position == Position::First) {
        index = 0;
    } else if (position == Position::Before || position == Position::After) {
        const int sibling = siblingIndex(client, *dest, relativeTo);
        if (sibling >= 0)
            index = position == Position::Before ? sibling : sibling + 1;
    }
    dest->addChildAt(m_item, index);
    // Told only after the item is in the container, and not when a kept item is put back.
    if (created)
        client.stateItemCreated(m_item);
}

void AddItems::remove(UIComponent& client)
{
    if (!m_item)
        return;
    // Uses the item's present parent, which need not be the destination it was added to.
    if (DisplayObjectContainer* parent = m_item->parent())
        parent->removeChild(m_item);
    if (destructionPolicy == QStringLiteral("auto")) {
        // The local pointer keeps the item alive through the call below, while m_item is already
        // null, so the next apply() runs the factory again.
        const DisplayObjectPtr item = std::move(m_item);
        m_item.reset();
        client.stateItemDestroyed(item);
    }
}

} // namespace tk
