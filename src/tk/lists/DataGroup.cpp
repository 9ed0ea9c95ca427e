/*
 * Keeps a map from item index to renderer in step with a list, and makes, recycles and retires
 * renderers as items or the view change. List events and setters adjust indexes, mark entries
 * stale or raise flags; createMissingRenderers acts on those flags during commit, measure and
 * display update. Without a virtual layout it builds the renderers there, in item order. With one,
 * the layout pulls renderers through getVirtualElementAt between startVirtualLayout and
 * endVirtualLayout, and entries not stamped in that pass are released. Released renderers wait in
 * m_free, matched by kind, for the next item that can use them.
 */
#include "tk/lists/DataGroup.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/collections/CollectionEventKind.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Function.h"
#include "tk/core/ComponentFactory.h"
#include "tk/core/IDataRenderer.h"
#include "tk/layouts/LayoutBase.h"
#include "tk/lists/IItemRenderer.h"
#include "tk/lists/IItemRendererOwner.h"

#include <cstdlib>
#include <limits>

namespace tk {

RT_DEFINE_CLASS(DataGroup, "tk.lists::DataGroup", b)
{
    b.base<Group>()
        .property("dataProvider", &DataGroup::dataProvider, &DataGroup::setDataProvider)
        .property("itemRenderer", &DataGroup::itemRenderer, &DataGroup::setItemRenderer)
        .property("itemRendererFunction", &DataGroup::itemRendererFunction, &DataGroup::setItemRendererFunction)
        .property("typicalItem", &DataGroup::typicalItem, &DataGroup::setTypicalItem);
}

namespace {
// The kind of the placeholders that stand for items without a renderer.
const char placeholderKind = 0;

// Ahead of the list that owns the data group: it finds renderers at their new indexes.
constexpr int COLLECTION_PRIORITY = 1;

// Matches by prefix, so "fontSize" and "paddingLeft" count while "color" does not, and a
// recolouring keeps the measured typical size. An empty name or "styleName" names no single style,
// so sizes are taken as changed.
bool changesRendererSize(const QString& style)
{
    return style.isEmpty() || style == QStringLiteral("styleName") || style.startsWith(QStringLiteral("font")) ||
           style.startsWith(QStringLiteral("padding"));
}

// With evenIfSame false, a data renderer already showing the item is left alone, as when just its
// index moved. An item changed in place is still the same object, so that caller passes true.
void giveData(UIComponent& renderer, const rt::Value& item, bool evenIfSame)
{
    if (auto* dataRenderer = dynamic_cast<IDataRenderer*>(&renderer)) {
        if (evenIfSame || !dataRenderer->data().strictEquals(item))
            dataRenderer->setData(item);
    } else if (renderer.getClass().findProperty(QStringLiteral("data"))) {
        // A component known merely by its `data` property is written to whatever evenIfSame says.
        renderer.writeProperty(QStringLiteral("data"), item);
    }
}
} // namespace

DataGroup::DataGroup() = default;

DataGroup::~DataGroup()
{
    // The list is shared and may outlive this group, so the listener must go before the group
    // does.
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE,
                                            rt::Listener(this, &DataGroup::collectionChanged));
}

// --- Properties

void DataGroup::setDataProvider(const rt::IListPtr& list)
{
    if (m_dataProvider == list)
        return;
    const rt::Listener listener(this, &DataGroup::collectionChanged);
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_dataProvider = list;
    if (m_dataProvider)
        m_dataProvider->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener, false, COLLECTION_PRIORITY);
    // The old renderers stay in m_active until createMissingRenderers sees this flag; the list and
    // the map may disagree until then.
    m_renderersInvalid = true;
    if (layout())
        layout()->clearVirtualLayoutCache();
    // A typical item set explicitly does not depend on the list, so its measured size is kept.
    if (m_typicalItem.isNullish())
        invalidateTypicalItem();
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void DataGroup::setItemRenderer(const rt::Value& renderer)
{
    m_itemRenderer = renderer;
    rendererSourceChanged();
}

void DataGroup::setItemRendererFunction(const rt::Value& function)
{
    m_itemRendererFunction = function;
    rendererSourceChanged();
}

void DataGroup::rendererSourceChanged()
{
    // Renderers of the old kinds serve no more: the pool goes too.
    m_renderersInvalid = true;
    // Under a virtual layout pooled renderers are still hidden children, so clearing the pool
    // alone would leave them on the display list.
    for (const auto& [kind, renderer] : m_free)
        if (renderer->parent() == this)
            removeChild(renderer);
    m_free.clear();
    if (layout())
        layout()->clearVirtualLayoutCache();
    invalidateTypicalItem();
    invalidateProperties();
}

void DataGroup::setTypicalItem(const rt::Value& item)
{
    m_typicalItem = item;
    invalidateTypicalItem();
}

void DataGroup::invalidateTypicalItem()
{
    m_typicalSizeValid = false;
    invalidateSize();
    invalidateDisplayList();
}

IItemRendererOwner* DataGroup::rendererUpdateDelegate() const
{
    return m_delegate.get();
}

void DataGroup::setRendererUpdateDelegate(const std::shared_ptr<rt::Object>& owner)
{
    // An object that does not implement IItemRendererOwner casts to a null interface pointer here.
    m_delegate = rt::WeakRef<IItemRendererOwner>(owner.get(), dynamic_cast<IItemRendererOwner*>(owner.get()));
    // Every renderer is set up again by its new owner.
    for (auto& [index, entry] : m_active)
        entry.stale = true;
    // Without this flag createMissingRenderers returns early and the stale entries are not
    // visited.
    m_missingRenderers = true;
    invalidateProperties();
    invalidateDisplayList();
}

void DataGroup::styleChanged(const QString& styleProp)
{
    Group::styleChanged(styleProp);
    if (!changesRendererSize(styleProp))
        return;
    // Sizes the layout has remembered were measured with the old fonts or paddings.
    if (layout())
        layout()->clearVirtualLayoutCache();
    invalidateTypicalItem();
}

void DataGroup::childAdded(DisplayObject* child)
{
    // Not Group's: its layout notices speak of display children, and the
    // layout of a data group counts items (told in collectionChanged).
    UIComponent::childAdded(child);
}

// Empty for the same reason: itemsRemoved and itemMoved tell the layout about removals, by item
// index.
void DataGroup::childRemoving(DisplayObject* /*child*/, int /*index*/) {}

// --- Elements are items

int DataGroup::numElements() const
{
    return m_dataProvider ? m_dataProvider->length() : 0;
}

IVisualElementPtr DataGroup::getElementAt(int index) const
{
    // A lookup that creates nothing: an item out of view under a virtual layout gives null.
    // getVirtualElementAt is the call that makes a renderer.
    const auto it = m_active.find(index);
    return it == m_active.end() ? nullptr : IVisualElementPtr(it->second.renderer);
}

ILayoutElement* DataGroup::layoutElementAt(int index) const
{
    const auto it = m_active.find(index);
    return it == m_active.end() ? nullptr : it->second.renderer.get();
}

int DataGroup::getElementIndex(const IVisualElementPtr& element) const
{
    return element ? indexOfRenderer(element->displayObject()) : -1;
}

int DataGroup::indexOfRenderer(const DisplayObject* renderer) const
{
    // The map is keyed by index, so finding a renderer is a linear scan; under a virtual layout it
    // covers little more than the rows in view.
    for (const auto& [index, entry] : m_active)
        if (entry.renderer.get() == renderer)
            return index;
    return -1;
}

rt::Value DataGroup::itemOf(const DisplayObject* renderer) const
{
    const int index = indexOfRenderer(renderer);
    // The map can lag behind the list: after a 10-item list is replaced by one of 3, an entry at
    // index 7 remains until the next commit.
    if (!m_dataProvider || index < 0 || index >= m_dataProvider->length())
        return {};
    return m_dataProvider->getItemAt(index);
}

std::vector<std::pair<int, UIComponentPtr>> DataGroup::activeRenderers() const
{
    std::vector<std::pair<int, UIComponentPtr>> list;
    list.reserve(m_active.size());
    for (const auto& [index, entry] : m_active)
        list.emplace_back(index, entry.renderer);
    // A snapshot that shares ownership, so the caller can go through it while renderers are
    // released or moved.
    return list;
}

// --- List changes

void DataGroup::collectionChanged(const std::shared_ptr<rt::CollectionEvent>& event)
{
    const QString& kind = event->kind;
    const int count = static_cast<int>(event->items.size());
    // The incremental branches need a known location. An ADD or REMOVE reported at -1 falls
    // through to the last branch and rebuilds everything.
    if (kind == rt::CollectionEventKind::ADD && event->location >= 0) {
        itemsAdded(event->location, count);
    } else if (kind == rt::CollectionEventKind::REMOVE && event->location >= 0) {
        itemsRemoved(event->location, count);
    } else if (kind == rt::CollectionEventKind::MOVE && event->location >= 0 && event->oldLocation >= 0) {
        itemMoved(event->oldLocation, event->location);
    } else if (kind == rt::CollectionEventKind::REPLACE && event->location >= 0) {
        // A replace event that carries no items still marks the one entry at its location.
        for (int i = 0; i < std::max(count, 1); ++i)
            if (const auto it = m_active.find(event->location + i); it != m_active.end())
                it->second.stale = true;
        m_missingRenderers = true;
        invalidateProperties();
    } else if (kind == rt::CollectionEventKind::UPDATE) {
        // An item changed in place: its renderer is told again.
        if (m_dataProvider)
            for (auto& [index, entry] : m_active)
                if (!entry.isItem && index < m_dataProvider->length())
                    giveData(*entry.renderer, m_dataProvider->getItemAt(index), true);
    } else {
        // The extent of the change is unknown here, so the renderers are released and made again
        // at the next pass, and the layout forgets its sizes.
        m_renderersInvalid = true;
        if (layout())
            layout()->clearVirtualLayoutCache();
        if (m_typicalItem.isNullish())
            invalidateTypicalItem();
        invalidateProperties();
    }
    invalidateSize();
    invalidateDisplayList();
}

void DataGroup::shiftActive(int from, int delta)
{
    // Map keys cannot be changed in place, so the entries move into a new map. Adding 2 items at 3
    // turns 3 into 5 and 4 into 6, while 2 stays. With a negative delta the target indexes must
    // already be vacant, since emplace drops an entry whose key is taken.
    std::map<int, Active> shifted;
    for (auto& [index, entry] : m_active) {
        if (index >= from) {
            // Its index changed: the renderer is told at its next setup.
            entry.stale = true;
            shifted.emplace(index + delta, std::move(entry));
        } else {
            shifted.emplace(index, std::move(entry));
        }
    }
    m_active.swap(shifted);
}

void DataGroup::itemsAdded(int location, int count)
{
    // The entries shift first, leaving a gap at the new indexes for renderers made later.
    shiftActive(location, count);
    if (layout())
        for (int i = 0; i < count; ++i)
            layout()->elementAdded(location + i);
    m_missingRenderers = true;
    invalidateProperties();
}

void DataGroup::itemsRemoved(int location, int count)
{
    // Removed entries go before the shift, which reuses their indexes: removing 2 items at 3 moves
    // entry 5 to 3.
    for (int i = location; i < location + count; ++i)
        if (const auto it = m_active.find(i); it != m_active.end()) {
            release(it->second);
            m_active.erase(it);
        }
    shiftActive(location + count, -count);
    // The same index is reported again and again because after one removal the next item slides
    // into its place.
    if (layout())
        for (int i = 0; i < count; ++i)
            layout()->elementRemoved(location);
    m_missingRenderers = true;
    invalidateProperties();
}

void DataGroup::itemMoved(int from, int to)
{
    // Moving 1 to 3 sends 1 to 3, 2 to 1 and 3 to 2; moving 3 to 1 sends 3 to 1, 1 to 2 and 2 to
    // 3. Indexes outside that span keep their entries unmarked. The targets are distinct, so no
    // emplace collides.
    std::map<int, Active> moved;
    for (auto& [index, entry] : m_active) {
        int target = index;
        if (index == from)
            target = to;
        else if (from < to && index > from && index <= to)
            target = index - 1;
        else if (to < from && index >= to && index < from)
            target = index + 1;
        if (target != index)
            entry.stale = true;
        moved.emplace(target, std::move(entry));
    }
    m_active.swap(moved);
    if (layout()) {
        // The removal comes first because `to` is the item's index in the list once it has been
        // taken out.
        layout()->elementRemoved(from);
        layout()->elementAdded(to);
    }
    m_missingRenderers = true;
    invalidateProperties();
}

// --- Making renderers

bool DataGroup::virtualLayoutActive() const
{
    return layout() && layout()->useVirtualLayout() && layout()->virtualLayoutSupported();
}

// The function's answer wins, and a null answer falls back to itemRenderer. One item may cause two
// calls, from ensureRenderer and then makeRenderer, so the function should answer consistently for
// the same item.
rt::Value DataGroup::rendererSourceFor(const rt::Value& item) const
{
    if (const auto function = m_itemRendererFunction.as<rt::Function>())
        if (rt::Value source = (*function)({item}); !source.isNullish())
            return source;
    return m_itemRenderer;
}

// The pointer serves as an identity to compare and is not dereferenced. A class, its registered
// name and a factory of it without preset properties give the same kind, so their renderers are
// interchangeable.
const void* DataGroup::kindOf(const rt::Value& source)
{
    if (source.isNullish())
        return &placeholderKind;
    if (const auto cls = source.as<rt::Class>())
        return cls.get();
    if (source.isString()) {
        const rt::Class* cls = rt::ClassRegistry::instance().find(source.stringValue());
        // A name that no class is registered under shares the placeholder kind.
        return cls ? static_cast<const void*>(cls) : &placeholderKind;
    }
    // Factories made afresh for each item (as renderer functions do) still share a pool.
    if (const auto factory = source.as<rt::ClassFactory>(); factory && factory->properties().isNullish())
        return factory->generator() ? static_cast<const void*>(factory->generator()) : &placeholderKind;
    // A component given as the renderer itself is nobody's to share.
    if (source.as<UIComponent>())
        return nullptr;
    // Factory functions and factories with preset properties are told apart by object, so two
    // separate factories with equal properties do not share renderers.
    return source.objectPtr();
}

DataGroup::Active DataGroup::makeRenderer(const rt::Value& item, int index)
{
    // The item is its own renderer: the null kind keeps it out of the pool, and isItem keeps it
    // from being set up.
    if (auto component = item.as<UIComponent>())
        return {component, nullptr, true};
    const rt::Value source = rendererSourceFor(item);
    const void* kind = kindOf(source);
    if (kind) {
        // Searched from the back, so the renderer released last is reused first.
        for (auto it = m_free.end(); it != m_free.begin();) {
            --it;
            if (it->first == kind) {
                UIComponentPtr renderer = std::move(it->second);
                m_free.erase(it);
                return {std::move(renderer), kind};
            }
        }
    }
    // A virtual pass asks for the rows in view in order: a row it has not
    // asked for, farthest from this one, has most likely left the view.
    if (kind && m_inVirtualPass) {
        // With rows 10 to 19 active and 12 to 21 wanted, 12 to 19 are already stamped when 20
        // comes: it takes over row 10, at distance 10, rather than 11, at distance 9; then 21
        // takes 11. Rows stamped in this pass are in use and are skipped.
        auto farthest = m_active.end();
        for (auto it = m_active.begin(); it != m_active.end(); ++it)
            if (it->second.pass != m_pass && it->second.kind == kind && !it->second.isItem &&
                (farthest == m_active.end() || std::abs(it->first - index) > std::abs(farthest->first - index)))
                farthest = it;
        if (farthest != m_active.end()) {
            UIComponentPtr renderer = std::move(farthest->second.renderer);
            m_active.erase(farthest);
            return {std::move(renderer), kind};
        }
    }
    UIComponentPtr renderer = ComponentFactory::create(source, {item});
    // The placeholder kind, not the requested one, keeps this bare component from being handed out
    // later as a real renderer.
    if (!renderer)
        return {rt::make<UIComponent>(), &placeholderKind};
    return {std::move(renderer), kind};
}

// Handles four cases: a current entry returned as it is, a stale one kept because its kind still
// fits, a component item that merely changed index, and otherwise a new or recycled renderer. The
// item is filled in for the caller in each case.
DataGroup::Active& DataGroup::ensureRenderer(int index, rt::Value& item, bool& fresh)
{
    item = m_dataProvider->getItemAt(index);
    if (const auto it = m_active.find(index); it != m_active.end()) {
        Active& entry = it->second;
        if (!entry.stale) {
            fresh = false;
            return entry;
        }
        // A renderer of the right kind shows the item now at its index.
        if (!entry.isItem && entry.kind && !item.as<UIComponent>() && kindOf(rendererSourceFor(item)) == entry.kind) {
            // The renderer stays in place, but fresh makes the caller give it the new index and
            // item.
            entry.stale = false;
            fresh = true;
            return entry;
        }
        if (entry.isItem && entry.renderer == item.as<UIComponent>()) {
            entry.stale = false;
            fresh = false;
            return entry;
        }
        // Releasing before makeRenderer runs puts a poolable renderer within reach of later items
        // of its kind.
        release(entry);
        m_active.erase(it);
    }
    fresh = true;
    // makeRenderer may erase another entry from m_active, but it runs before the insertion. Map
    // nodes do not move, so the returned reference holds until this entry itself is erased.
    return m_active.insert_or_assign(index, makeRenderer(item, index)).first->second;
}

// Leaves the entry in the map: callers erase it themselves, which lets releaseAll and
// endVirtualLayout release while iterating.
void DataGroup::release(Active& entry)
{
    const UIComponentPtr renderer = entry.renderer;
    const bool poolable = entry.kind && !entry.isItem;
    // Hidden pool renderers stay children under a virtual layout (no re-adding
    // while scrolling); otherwise the display list holds only rows.
    if (poolable && m_virtual) {
        renderer->setVisible(false);
    } else if (renderer->parent() == this) {
        // A component item may meanwhile have been given another parent, so it is removed only
        // while it is still a child here.
        removeChild(renderer);
    }
    if (poolable)
        m_free.emplace_back(entry.kind, renderer);
}

void DataGroup::releaseAll()
{
    for (auto& [index, entry] : m_active)
        release(entry);
    m_active.clear();
}

void DataGroup::updateRenderer(const UIComponentPtr& renderer, int index, const rt::Value& item)
{
    // The delegate takes over the whole setup, including the owner, index, label and data.
    if (IItemRendererOwner* owner = rendererUpdateDelegate()) {
        owner->updateRenderer(renderer, index, item);
        return;
    }
    renderer->setOwner(self());
    if (auto* itemRenderer = dynamic_cast<IItemRenderer*>(renderer.get())) {
        // Index and label precede the data, so a renderer reacting to its new item already has
        // both.
        itemRenderer->setItemIndex(index);
        itemRenderer->setLabel(item.toString());
    }
    giveData(*renderer, item, false);
}

void DataGroup::createAllRenderers()
{
    if (m_dataProvider) {
        const int count = m_dataProvider->length();
        // Ascending order matters: renderer i goes to child slot i after the earlier ones are
        // placed, and the min() calls keep the slot within the present children.
        for (int i = 0; i < count; ++i) {
            rt::Value item;
            bool fresh = false;
            const UIComponentPtr renderer = ensureRenderer(i, item, fresh).renderer;
            renderer->setVisible(true);
            if (renderer->parent() != this)
                addChildAt(renderer, std::min(i, numChildren()));
            else if (const int at = childIndex(renderer.get()); at != i)
                setChildIndex(renderer, std::min(i, numChildren() - 1));
            // A component item is fresh when first shown, yet it has no data to receive.
            if (fresh && !item.as<UIComponent>())
                updateRenderer(renderer, i, item);
        }
    }
    // Without a virtual layout nothing waits in the pool.
    m_free.clear();
}

void DataGroup::syncVirtualMode()
{
    const bool virtualNow = virtualLayoutActive();
    if (virtualNow == m_virtual)
        return;
    // Must run before m_virtual changes, because release uses the old mode to choose between
    // hiding and removing. The loop after it then takes the hidden ones off the display list.
    releaseAll();
    for (const auto& [kind, renderer] : m_free)
        if (renderer->parent() == this)
            removeChild(renderer);
    m_free.clear();
    m_virtual = virtualNow;
    if (layout())
        layout()->clearVirtualLayoutCache();
    m_missingRenderers = true;
}

// Cheap to call repeatedly: with the mode unchanged and both flags down it does nothing. The mode
// is checked first because a switch raises m_missingRenderers, which is handled further down.
void DataGroup::createMissingRenderers()
{
    syncVirtualMode();
    if (m_renderersInvalid) {
        m_renderersInvalid = false;
        releaseAll();
        m_missingRenderers = true;
    }
    if (!m_missingRenderers)
        return;
    // Lowered before the work, so that a change made while renderers are being set up raises it
    // again and is not lost.
    m_missingRenderers = false;
    if (!m_virtual) {
        createAllRenderers();
    } else {
        // The layout asks for the rows in view.
        invalidateSize();
        invalidateDisplayList();
    }
}

void DataGroup::commitProperties()
{
    Group::commitProperties();
    createMissingRenderers();
}

void DataGroup::measure()
{
    // Repeated here and in updateDisplayList because the list or the layout's mode may have
    // changed since the commit.
    createMissingRenderers();
    Group::measure();
}

void DataGroup::updateDisplayList(double width, double height)
{
    createMissingRenderers();
    Group::updateDisplayList(width, height);
}

// --- Virtual layout

IVisualElementPtr DataGroup::getVirtualElementAt(int index)
{
    if (!m_dataProvider || index < 0 || index >= m_dataProvider->length())
        return nullptr;
    rt::Value item;
    bool fresh = false;
    Active& entry = ensureRenderer(index, item, fresh);
    // The stamp protects this row from being recycled for a later row of the pass, and from
    // release at its end. Outside a pass it carries the last pass number, so the next pass drops
    // the row unless it asks for it.
    entry.pass = m_pass;
    const UIComponentPtr renderer = entry.renderer;
    if (renderer->parent() != this)
        addChild(renderer);
    renderer->setVisible(true);
    if (fresh) {
        // Component items skip the setup but are still validated below.
        if (!entry.isItem)
            updateRenderer(renderer, index, item);
        // The layout reads its size next.
        renderer->validateNow();
    }
    return renderer;
}

void DataGroup::startVirtualLayout()
{
    // Raising the number outdates the existing stamps at once. New entries start at 0 and the
    // first pass is 1, so an unstamped entry does not look requested.
    ++m_pass;
    m_inVirtualPass = true;
}

void DataGroup::endVirtualLayout()
{
    m_inVirtualPass = false;
    // Rows the pass did not ask for left the view.
    for (auto it = m_active.begin(); it != m_active.end();) {
        // In the scrolling example above, had the pool supplied rows 20 and 21, rows 10 and 11
        // would be released here.
        if (it->second.pass != m_pass) {
            release(it->second);
            it = m_active.erase(it);
        } else {
            ++it;
        }
    }
}

QSizeF DataGroup::typicalElementSize()
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (m_typicalSizeValid)
        return m_typicalSize;
    rt::Value item = m_typicalItem;
    if (item.isNullish()) {
        // The NaN answer for an empty list is not cached, so the size is measured once items
        // arrive.
        if (!m_dataProvider || m_dataProvider->length() == 0)
            return {none, none};
        item = m_dataProvider->getItemAt(0);
    }
    // Probing a component item would end in the removeChild below, taking a shown element off the
    // display list.
    if (item.as<UIComponent>())
        return {none, none};
    // A renderer of the typical item, measured and given back to the pool.
    Active probe = makeRenderer(item, -1);
    const UIComponentPtr renderer = probe.renderer;
    if (renderer->parent() != this)
        addChild(renderer);
    // Index -1 tells a delegate or item renderer that this is a sample and not a row of the list.
    updateRenderer(renderer, -1, item);
    renderer->validateNow();
    m_typicalSize = QSizeF(renderer->getPreferredBoundsWidth(), renderer->getPreferredBoundsHeight());
    m_typicalSizeValid = true;
    // A virtual layout keeps the probe hidden for the next row of its kind; otherwise it leaves
    // the display list and is dropped.
    if (m_virtual && probe.kind) {
        renderer->setVisible(false);
        m_free.emplace_back(probe.kind, renderer);
    } else {
        removeChild(renderer);
    }
    return m_typicalSize;
}

} // namespace tk
