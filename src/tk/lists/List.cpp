/*
 * Ties a collection to the rows of a data group and keeps selection, caret and row dragging in
 * step with both. Settings are stored in the list and passed to the data group when that skin part
 * exists, or in partAdded once it arrives. Rows get their state from updateRenderer when they are
 * set up, and from itemSelected and itemShowingCaret when it changes later. Selection is a vector
 * of indexes whose first entry is the selectedIndex; commitSelection changes it on request, while
 * collectionChanged renumbers it when items move. A selection given before the items waits until
 * setDataProvider.
 */
#include "tk/lists/List.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/collections/CollectionEventKind.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "tk/core/IDataRenderer.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/DragEvent.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/input/DragManager.h"
#include "tk/input/DragSource.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/IItemRenderer.h"
#include "tk/lists/LabelItemRenderer.h"
#include "tk/lists/Scroller.h"

#include <algorithm>
#include <utility>

namespace tk {

// `caretIndex`, `scroller` and `dataGroup` are registered with getters alone: the caret follows
// the selection, and the two parts come from the skin.
RT_DEFINE_CLASS(List, "tk.lists::List", b)
{
    b.base<SkinnableComponent>()
        .implements<IItemRendererOwner>()
        .property("dataProvider", &List::dataProvider, &List::setDataProvider)
        .property("itemRenderer", &List::itemRenderer, &List::setItemRenderer)
        .property("itemRendererFunction", &List::itemRendererFunction, &List::setItemRendererFunction)
        .property("typicalItem", &List::typicalItem, &List::setTypicalItem)
        .property("labelField", &List::labelField, &List::setLabelField)
        .property("labelFunction", &List::labelFunction, &List::setLabelFunction)
        .property("layout", &List::layout, &List::setLayout)
        .property("useVirtualLayout", &List::useVirtualLayout, &List::setUseVirtualLayout)
        .property("selectedIndex", &List::selectedIndex, &List::setSelectedIndex)
        .property("selectedItem", &List::selectedItem, &List::setSelectedItem)
        .property("allowMultipleSelection", &List::allowMultipleSelection, &List::setAllowMultipleSelection)
        .property("requireSelection", &List::requireSelection, &List::setRequireSelection)
        .property("caretIndex", &List::caretIndex)
        .property("dragEnabled", &List::dragEnabled, &List::setDragEnabled)
        .property("pageScrollingEnabled", &List::pageScrollingEnabled, &List::setPageScrollingEnabled)
        .property("scroller", &List::scroller)
        .property("dataGroup", &List::dataGroup);
}

namespace {
const QString DATA_GROUP = QStringLiteral("dataGroup");
const QString SCROLLER = QStringLiteral("scroller");
const QString DROP_INDICATOR = QStringLiteral("dropIndicator");
// The styles that applyScrollSettings copies from the list to its scroller.
const QStringList SCROLL_POLICIES = {QStringLiteral("horizontalScrollPolicy"), QStringLiteral("verticalScrollPolicy")};
} // namespace

// Rows default to LabelItemRenderer. The part names declared here are the ones partAdded and
// partRemoved compare against.
List::List() : m_itemRenderer(LabelItemRenderer::staticClass().value())
{
    declareSkinPart(DATA_GROUP);
    declareSkinPart(SCROLLER);
    declareSkinPart(DROP_INDICATOR);
}

List::~List()
{
    // The collection may be shared and outlive the list, so the listener bound to `this` must come
    // off.
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE,
                                            rt::Listener(this, &List::collectionChanged));
}

std::shared_ptr<DataGroup> List::dataGroup() const
{
    return partAs<DataGroup>(DATA_GROUP);
}

std::shared_ptr<Scroller> List::scroller() const
{
    return partAs<Scroller>(SCROLLER);
}

// --- Items and rows

void List::setDataProvider(const rt::IListPtr& list)
{
    // Giving the same collection again keeps the selection; changes inside it arrive through
    // collectionChanged.
    if (m_dataProvider == list)
        return;
    const rt::Listener listener(this, &List::collectionChanged);
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_dataProvider = list;
    if (m_dataProvider)
        m_dataProvider->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    if (const auto group = dataGroup())
        group->setDataProvider(list);

    // The rows are made anew: the selection starts over (or takes the one given before the items).
    const std::vector<int> old = m_selected;
    m_selected.clear();
    m_caretIndex = NO_SELECTION;
    if (m_dataProvider && m_hasPending) {
        m_hasPending = false;
        // Waiting items become indexes now that there is a collection to search. Indexes out of
        // range and duplicates are dropped, and without multiple selection the first valid one
        // wins: {7, 2, 2, 0} against 5 items gives {2}, or {2, 0} with multiple selection.
        std::vector<int> pending = m_pendingIndices;
        for (const rt::Value& item : m_pendingItems)
            if (const int index = m_dataProvider->getItemIndex(item); index >= 0)
                pending.push_back(index);
        m_pendingIndices.clear();
        m_pendingItems.clear();
        for (const int index : pending)
            if (index >= 0 && index < m_dataProvider->length() &&
                std::find(m_selected.begin(), m_selected.end(), index) == m_selected.end() &&
                (m_allowMultipleSelection || m_selected.empty()))
                m_selected.push_back(index);
    }
    // Runs after the waiting selection is applied, so row 0 is chosen just when that left nothing
    // selected.
    enforceRequiredSelection();
    if (old != m_selected)
        dispatchIfListened(ComponentEvent::VALUE_COMMIT);
}

// The value is kept as well as passed on, because the data group may not exist yet or may be
// replaced with the skin; partAdded hands it over then. The next two setters work the same way.
void List::setItemRenderer(const rt::Value& renderer)
{
    m_itemRenderer = renderer;
    if (const auto group = dataGroup())
        group->setItemRenderer(renderer);
}

void List::setItemRendererFunction(const rt::Value& function)
{
    m_itemRendererFunction = function;
    if (const auto group = dataGroup())
        group->setItemRendererFunction(function);
}

void List::setTypicalItem(const rt::Value& item)
{
    m_typicalItem = item;
    if (const auto group = dataGroup())
        group->setTypicalItem(item);
}

void List::setLabelField(const QString& field)
{
    if (!assign(m_labelField, field))
        return;
    // Every row is set up again with its new label.
    if (const auto group = dataGroup())
        group->setRendererUpdateDelegate(self());
}

void List::setLabelFunction(const rt::Value& function)
{
    // Not compared with the old function, so giving the same one again also refreshes the labels.
    m_labelFunction = function;
    if (const auto group = dataGroup())
        group->setRendererUpdateDelegate(self());
}

// The list's own layout comes first, then the one the data group already has.
LayoutBasePtr List::layout() const
{
    if (m_layout)
        return m_layout;
    const auto group = dataGroup();
    return group ? group->layout() : nullptr;
}

void List::setLayout(const LayoutBasePtr& layout)
{
    // A null layout drops the list's own one but leaves the data group with its current layout,
    // which layout() then returns.
    m_layout = layout;
    // Virtual layout is only switched on here; when the list does not use it, the given layout
    // keeps its own setting. setUseVirtualLayout writes either value.
    if (m_layout && m_useVirtualLayout)
        m_layout->setUseVirtualLayout(true);
    if (const auto group = dataGroup(); group && m_layout)
        group->setLayout(m_layout);
}

void List::setUseVirtualLayout(bool use)
{
    m_useVirtualLayout = use;
    if (const LayoutBasePtr current = layout())
        current->setUseVirtualLayout(use);
}

// The label function wins and is called for null items too. After it, a null item gives an empty
// text, an object with the label field gives that field, and anything else its own text: with the
// field "name", {name: "A"} gives "A" and the number 7 gives "7".
QString List::itemToLabel(const rt::Value& item) const
{
    if (const auto function = m_labelFunction.as<rt::Function>())
        return (*function)({item}).toString();
    if (item.isNullish())
        return {};
    if (item.isObject() && !m_labelField.isEmpty() && item.has(m_labelField))
        return item.get(m_labelField).toString();
    return item.toString();
}

void List::updateRenderer(const IVisualElementPtr& renderer, int itemIndex, const rt::Value& data)
{
    if (!renderer)
        return;
    itemSelected(itemIndex, isItemIndexSelected(itemIndex));
    itemShowingCaret(itemIndex, isItemIndexShowingCaret(itemIndex));
    renderer->setOwner(self());
    auto* object = renderer->displayObject();
    if (auto* itemRenderer = dynamic_cast<IItemRenderer*>(object)) {
        // Index and label go in before the data, so a renderer's data setter can already read
        // them.
        itemRenderer->setItemIndex(itemIndex);
        itemRenderer->setLabel(itemToLabel(data));
    }
    if (auto* dataRenderer = dynamic_cast<IDataRenderer*>(object)) {
        // ItemRenderer::setData marks a change even for an equal value, so this comparison keeps a
        // repeated update from running dataChanged() again.
        if (!dataRenderer->data().strictEquals(data))
            dataRenderer->setData(data);
    } else if (object && object->getClass().findProperty(QStringLiteral("data"))) {
        // A renderer without the IDataRenderer interface still gets its item if its class has a
        // "data" property; otherwise it gets none.
        object->writeProperty(QStringLiteral("data"), data);
    }
}

// --- Selection

int List::selectedIndex() const
{
    if (!m_selected.empty())
        return m_selected.front();
    if (m_hasPending && !m_pendingIndices.empty())
        return m_pendingIndices.front();
    return NO_SELECTION;
}

void List::setSelectedIndex(int index)
{
    // Negative values clear the selection; with requireSelection and a filled list,
    // commitSelection then falls back to row 0.
    setSelectedIndices(index < 0 ? std::vector<int>{} : std::vector<int>{index});
}

rt::Value List::selectedItem() const
{
    if (m_selected.empty() || !m_dataProvider) {
        if (m_hasPending && !m_pendingItems.empty())
            return m_pendingItems.front();
        return {};
    }
    return m_dataProvider->getItemAt(m_selected.front());
}

void List::setSelectedItem(const rt::Value& item)
{
    setSelectedItems(item.isNullish() ? rt::ValueList{} : rt::ValueList{item});
}

void List::setSelectedIndices(const std::vector<int>& indices)
{
    if (!m_dataProvider) {
        // Indexes and items replace each other while waiting, so the last call made before the
        // items arrive is the one that counts. An empty request is kept too and cancels an earlier
        // one.
        m_hasPending = true;
        m_pendingIndices = indices;
        m_pendingItems.clear();
        return;
    }
    commitSelection(indices, false);
}

rt::ValueList List::selectedItems() const
{
    rt::ValueList items;
    if (!m_dataProvider)
        return m_hasPending ? m_pendingItems : items;
    for (const int index : m_selected)
        items.push_back(m_dataProvider->getItemAt(index));
    return items;
}

void List::setSelectedItems(const rt::ValueList& items)
{
    if (!m_dataProvider) {
        m_hasPending = true;
        m_pendingItems = items;
        m_pendingIndices.clear();
        return;
    }
    std::vector<int> indices;
    // An item that getItemIndex answers with a negative index is dropped by commitSelection.
    for (const rt::Value& item : items)
        indices.push_back(m_dataProvider->getItemIndex(item));
    commitSelection(indices, false);
}

void List::setAllowMultipleSelection(bool allow)
{
    // The first entry survives: {4, 1} becomes {4}, so selectedIndex stays the same.
    if (assign(m_allowMultipleSelection, allow) && !allow && m_selected.size() > 1)
        commitSelection({m_selected.front()}, false);
}

void List::setRequireSelection(bool require)
{
    if (!assign(m_requireSelection, require))
        return;
    // Turning the rule on may add row 0; turning it off leaves the selection alone. The copy lets
    // selectionAdjusted see whether anything changed.
    const std::vector<int> old = m_selected;
    enforceRequiredSelection();
    selectionAdjusted(old);
}

bool List::isItemIndexSelected(int index) const
{
    return std::find(m_selected.begin(), m_selected.end(), index) != m_selected.end();
}

bool List::isItemIndexShowingCaret(int index) const
{
    // The caret index is kept all the time but shown only while the stage shows its focus
    // indicator.
    return index >= 0 && index == m_caretIndex && stage() && stage()->showFocusIndicator();
}

// Changes m_selected without telling rows or listeners; callers compare with a copy taken before
// and announce the difference themselves.
void List::enforceRequiredSelection()
{
    if (m_requireSelection && m_selected.empty() && m_dataProvider && m_dataProvider->length() > 0)
        m_selected.push_back(0);
}

// The path for selection changes asked for by code or the user. Returns false when nothing changed
// or a listener cancelled. Only user changes send CHANGING and CHANGE and move the caret; both
// kinds end with VALUE_COMMIT.
bool List::commitSelection(std::vector<int> indices, bool byUser)
{
    // Valid indexes only, each once; one alone without multiple selection.
    const int length = m_dataProvider ? m_dataProvider->length() : 0;
    std::vector<int> next;
    // With 4 items and multiple selection, {2, -1, 2, 9, 0} becomes {2, 0}; without it, {2}. The
    // given order is kept because the first entry is the selectedIndex.
    for (const int index : indices)
        if (index >= 0 && index < length && std::find(next.begin(), next.end(), index) == next.end())
            next.push_back(index);
    if (!m_allowMultipleSelection && next.size() > 1)
        next.resize(1);
    if (m_requireSelection && next.empty() && length > 0)
        next.push_back(0);
    // Order counts in this comparison, so {2, 0} and {0, 2} are different selections.
    if (next == m_selected)
        return false;

    const int oldIndex = selectedIndex();
    const int newIndex = next.empty() ? NO_SELECTION : next.front();
    // Sent before m_selected is touched, so a cancelled event leaves the selection, rows and caret
    // as they were.
    if (byUser && hasEventListener(IndexChangeEvent::CHANGING)) {
        auto changing = rt::makeEvent<IndexChangeEvent>(IndexChangeEvent::CHANGING, false, true, oldIndex, newIndex);
        if (!dispatchEvent(changing))
            return false;
    }
    // The new selection must be in place before the loops, because isItemIndexSelected reads it.
    // Only rows whose selection differs are then touched: from {1, 3} to {3, 5}, row 1 is cleared,
    // row 5 is set and row 3 is left alone.
    const std::vector<int> old = std::exchange(m_selected, std::move(next));
    for (const int index : old)
        if (!isItemIndexSelected(index))
            itemSelected(index, false);
    for (const int index : m_selected)
        if (std::find(old.begin(), old.end(), index) == old.end())
            itemSelected(index, true);
    if (byUser) {
        // The caret moves before CHANGE, so its listeners read the new caretIndex.
        setCaretIndex(newIndex);
        if (hasEventListener(IndexChangeEvent::CHANGE))
            dispatchEvent(rt::makeEvent<IndexChangeEvent>(IndexChangeEvent::CHANGE, false, false, oldIndex, newIndex));
    }
    dispatchIfListened(ComponentEvent::VALUE_COMMIT);
    return true;
}

// Brings rows and listeners up to date after m_selected was edited directly. It sends VALUE_COMMIT
// but no CHANGING or CHANGE, as the user chose nothing.
void List::selectionAdjusted(const std::vector<int>& old)
{
    if (old == m_selected)
        return;
    for (const int index : old)
        if (!isItemIndexSelected(index))
            itemSelected(index, false);
    // Unlike commitSelection, every selected index is set again, since after items were added or
    // removed the same number may belong to another row.
    for (const int index : m_selected)
        itemSelected(index, true);
    dispatchIfListened(ComponentEvent::VALUE_COMMIT);
}

void List::setCaretIndex(int index)
{
    const int old = m_caretIndex;
    if (!assign(m_caretIndex, index))
        return;
    // The old row loses the caret in any case; the new one shows it only if the focus indicator is
    // on. A negative index on either side is skipped by itemShowingCaret.
    itemShowingCaret(old, false);
    itemShowingCaret(index, isItemIndexShowingCaret(index));
}

void List::itemSelected(int index, bool selected)
{
    const auto group = dataGroup();
    if (!group || index < 0)
        return;
    // The cast gives null for a missing element and for one that is not an IItemRenderer, and both
    // are skipped. A row set up later reads its selection in updateRenderer.
    if (auto* renderer = dynamic_cast<IItemRenderer*>(group->layoutElementAt(index)))
        renderer->setSelected(selected);
}

void List::itemShowingCaret(int index, bool showsCaret)
{
    const auto group = dataGroup();
    if (!group || index < 0)
        return;
    if (auto* renderer = dynamic_cast<IItemRenderer*>(group->layoutElementAt(index)))
        renderer->setShowsCaret(showsCaret);
}

void List::selectByUser(int index)
{
    if (!m_dataProvider || index < 0 || index >= m_dataProvider->length())
        return;
    std::vector<int> next;
    // With multiple selection a click toggles the row. A new one goes to the front and becomes the
    // selectedIndex: {3, 1} and a click on 5 gives {5, 3, 1}, while a click on 3 gives {1}. The
    // last row cannot be toggled off when a selection is required.
    if (m_allowMultipleSelection) {
        next = m_selected;
        if (const auto it = std::find(next.begin(), next.end(), index); it != next.end()) {
            if (m_requireSelection && next.size() == 1)
                return;
            next.erase(it);
        } else {
            next.insert(next.begin(), index);
        }
    } else {
        // Clicking the selected row again moves only the caret and sends no selection events.
        if (selectedIndex() == index) {
            setCaretIndex(index);
            return;
        }
        next = {index};
    }
    commitSelection(next, true);
}

int List::rowIndexOf(const MouseEvent& event) const
{
    const auto group = dataGroup();
    const auto* object = dynamic_cast<const DisplayObject*>(event.targetObject());
    if (!group || !object)
        return NO_SELECTION;
    // The row is the data group's child on the way up from what was pressed.
    while (object && object->parent() != group.get())
        object = object->parent();
    return object ? group->indexOfRenderer(object) : NO_SELECTION;
}

void List::dataGroupClickHandler(const std::shared_ptr<MouseEvent>& event)
{
    const int index = rowIndexOf(*event);
    if (index >= 0)
        selectByUser(index);
}

// --- Dragging rows

void List::setDragEnabled(bool enabled)
{
    // Turning dragging off also ends a press that is waiting to become a drag.
    if (assign(m_dragEnabled, enabled) && !enabled)
        listenForDrag(false);
}

// Starts or stops following a press. Old listeners come off first, from the stage they were added
// to, so repeated calls never add a second pair. The stage is used because the pointer may leave
// the list before the drag begins.
void List::listenForDrag(bool listen)
{
    const rt::Listener move(this, &List::dragMouseMoveHandler);
    const rt::Listener up(this, &List::dragMouseUpHandler);
    if (StageRoot* old = m_dragStage.get()) {
        old->removeEventListener(MouseEvent::MOUSE_MOVE, move);
        old->removeEventListener(MouseEvent::MOUSE_UP, up);
    }
    m_dragStage.reset();
    if (listen && stage()) {
        stage()->addEventListener(MouseEvent::MOUSE_MOVE, move);
        stage()->addEventListener(MouseEvent::MOUSE_UP, up);
        m_dragStage = rt::WeakRef<StageRoot>(stage());
    }
}

void List::dataGroupMouseDownHandler(const std::shared_ptr<MouseEvent>& event)
{
    if (!m_dragEnabled || !enabled() || DragManager::isDragging())
        return;
    // The press only notes the row and the point; the drag starts in dragMouseMoveHandler. A press
    // outside the rows gives a negative index, which stops the listening instead.
    m_dragIndex = rowIndexOf(*event);
    m_dragPressPoint = QPointF(event->stageX, event->stageY);
    listenForDrag(m_dragIndex >= 0);
}

void List::dragMouseUpHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    listenForDrag(false);
}

rt::ValueList List::draggedItems(int pressedIndex) const
{
    rt::ValueList items;
    // The list may have become shorter since the press, so the index is checked again.
    if (!m_dataProvider || pressedIndex >= m_dataProvider->length())
        return items;
    // Pressing a row outside the selection drags that row alone and leaves the selection
    // unchanged.
    if (!isItemIndexSelected(pressedIndex)) {
        items.push_back(m_dataProvider->getItemAt(pressedIndex));
        return items;
    }
    // Dragged items follow the list's order, not the order of selection: with {4, 1} selected,
    // pressing row 4 drags item 1, then item 4. The copy keeps m_selected in its own order.
    std::vector<int> indices = m_selected;
    std::sort(indices.begin(), indices.end());
    for (const int index : indices)
        items.push_back(m_dataProvider->getItemAt(index));
    return items;
}

void List::dragMouseMoveHandler(const std::shared_ptr<MouseEvent>& event)
{
    const QPointF moved = QPointF(event->stageX, event->stageY) - m_dragPressPoint;
    // A move with the button up means the release did not reach this handler's partner, so the
    // press is dropped.
    if (!event->buttonDown) {
        listenForDrag(false);
        return;
    }
    // The longer axis counts: a move of (3, -7) measures 7. Shorter moves keep the press waiting.
    if (std::max(std::abs(moved.x()), std::abs(moved.y())) < DRAG_THRESHOLD)
        return;
    // Stopped before the drag starts, so one press gives at most one DRAG_START.
    listenForDrag(false);
    const rt::ValueList items = draggedItems(m_dragIndex);
    if (items.empty())
        return;
    const auto self = this->self<List>();
    auto source = rt::make<DragSource>();
    source->addData(rt::toValue(rt::Vector::create(QStringLiteral("Object"), items)), ITEMS_BY_INDEX);
    auto start = rt::makeEvent<DragEvent>(DragEvent::DRAG_START, false, true, self, source);
    start->stageX = event->stageX;
    start->stageY = event->stageY;
    start->buttonDown = true;
    // A listener that cancels DRAG_START keeps DragManager out of it, and no drag begins.
    if (dispatchEvent(start))
        DragManager::doDrag(self, source, event);
}

// Renumbers the selection so that it stays with the same items when others are added, removed or
// moved. Other kinds of change leave the indexes alone and return early.
void List::collectionChanged(const rt::EventPtr& event)
{
    const auto* change = dynamic_cast<const rt::CollectionEvent*>(event.get());
    if (!change)
        return;
    const std::vector<int> old = m_selected;
    const int count = static_cast<int>(change->items.size());
    const int at = change->location;
    const auto shift = [](int index, int from, int delta) { return index >= from ? index + delta : index; };
    if (change->kind == rt::CollectionEventKind::ADD && at >= 0) {
        // Two items added at 1 turn {0, 3} into {0, 5}; an index equal to the insertion point
        // moves too.
        for (int& index : m_selected)
            index = shift(index, at, count);
        m_caretIndex = m_caretIndex >= 0 ? shift(m_caretIndex, at, count) : m_caretIndex;
    } else if (change->kind == rt::CollectionEventKind::REMOVE && at >= 0) {
        // Indexes inside the removed range go and later ones close the gap: two items removed at 1
        // turn {0, 2, 5} into {0, 3}. A caret at 2 is lost, one at 5 becomes 3. A required
        // selection stays in range: with two items left and `at` 2, index 1 is taken.
        std::vector<int> kept;
        for (const int index : m_selected)
            if (index < at || index >= at + count)
                kept.push_back(shift(index, at + count, -count));
        m_selected = std::move(kept);
        if (m_caretIndex >= at + count)
            m_caretIndex -= count;
        else if (m_caretIndex >= at)
            m_caretIndex = NO_SELECTION;
        // The item taking the removed one's place is the one now required.
        if (m_requireSelection && m_selected.empty() && m_dataProvider->length() > 0)
            m_selected.push_back(std::min(at, m_dataProvider->length() - 1));
    } else if (change->kind == rt::CollectionEventKind::MOVE && at >= 0 && change->oldLocation >= 0) {
        const int from = change->oldLocation;
        // The moved item keeps its selection and those in between shift by one: from 1 to 3, {1,
        // 2, 4} becomes {3, 1, 4}; from 3 to 1, {1, 3} becomes {2, 1}.
        for (int& index : m_selected) {
            if (index == from)
                index = at;
            else if (from < at && index > from && index <= at)
                --index;
            else if (at < from && index >= at && index < from)
                ++index;
        }
    } else if (change->kind == rt::CollectionEventKind::RESET || change->kind == rt::CollectionEventKind::REFRESH) {
        // After a reset or refresh old indexes say nothing about the items, so the selection
        // starts over, with row 0 if one is required.
        m_selected.clear();
        m_caretIndex = NO_SELECTION;
    } else {
        return;
    }
    enforceRequiredSelection();
    selectionAdjusted(old);
}

// --- Scrolling

void List::setPageScrollingEnabled(bool enabled)
{
    m_pageScrollingEnabled = enabled;
    applyScrollSettings();
}

void List::applyScrollSettings() const
{
    const auto part = scroller();
    if (!part)
        return;
    part->setPageScrollingEnabled(m_pageScrollingEnabled);
    // A style that is not set on the list is skipped, so the scroller keeps its own policy.
    for (const QString& name : SCROLL_POLICIES)
        if (const rt::Value v = getStyle(name); !v.isNullish())
            part->setStyle(name, v);
}

void List::styleChanged(const QString& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    // An empty name is taken as a change that may concern any style, so the policies are applied
    // again.
    if (styleProp.isEmpty() || SCROLL_POLICIES.contains(styleProp))
        applyScrollSettings();
}

void List::ensureIndexIsVisible(int index)
{
    const auto group = dataGroup();
    if (!group || !group->layout())
        return;
    // Pending layout work is done first, because the deltas depend on where the rows are. Both
    // deltas are read before either scroll is made, and 0 leaves that axis alone.
    group->validateNow();
    const double dy = group->layout()->getVerticalScrollPositionDelta(index);
    const double dx = group->layout()->getHorizontalScrollPositionDelta(index);
    if (dy != 0)
        group->setVerticalScrollPosition(group->verticalScrollPosition() + dy);
    if (dx != 0)
        group->setHorizontalScrollPosition(group->horizontalScrollPosition() + dx);
}

// --- Parts

void List::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == DATA_GROUP) {
        auto* group = dynamic_cast<DataGroup*>(instance.get());
        if (!group)
            return;
        // The list's own layout replaces the one from the skin; without one, the skin's layout
        // stays and just takes the virtual setting.
        if (m_layout)
            group->setLayout(m_layout);
        if (group->layout())
            group->layout()->setUseVirtualLayout(m_useVirtualLayout);
        group->setItemRenderer(m_itemRenderer);
        group->setItemRendererFunction(m_itemRendererFunction);
        group->setTypicalItem(m_typicalItem);
        group->setRendererUpdateDelegate(self());
        // The items go in last, when the layout, renderer settings and update delegate that rows
        // depend on are already set.
        group->setDataProvider(m_dataProvider);
        group->addEventListener(MouseEvent::CLICK, rt::Listener(this, &List::dataGroupClickHandler));
        group->addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &List::dataGroupMouseDownHandler));
    } else if (partName == SCROLLER) {
        applyScrollSettings();
    }
}

void List::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    if (partName == DATA_GROUP)
        if (auto* group = dynamic_cast<DataGroup*>(instance.get())) {
            group->removeEventListener(MouseEvent::CLICK, rt::Listener(this, &List::dataGroupClickHandler));
            group->removeEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &List::dataGroupMouseDownHandler));
            // Undoes what partAdded connected, so a removed group no longer calls back into the
            // list or holds its items. The list keeps its own settings for the next group.
            group->setRendererUpdateDelegate(nullptr);
            group->setDataProvider(nullptr);
        }
    SkinnableComponent::partRemoved(partName, instance);
}

} // namespace tk
