#pragma once

#include "rt/collections/IList.h"
#include "rt/core/WeakRef.h"
#include "tk/layouts/LayoutBase.h"
#include "tk/lists/IItemRendererOwner.h"
#include "tk/skins/SkinnableComponent.h"

#include <vector>

namespace tk {

class DataGroup;
class MouseEvent;
class Scroller;
class StageRoot;

// A scrolling list of items drawn by item renderers. The skin's parts:
// "dataGroup" (the data group that makes the rows), "scroller" (its
// scroller) and "dropIndicator". The list hands the data group its
// `dataProvider`, renderers (`itemRenderer`, LabelItemRenderer unless set;
// `itemRendererFunction` per item), `typicalItem` and `layout`, and sets
// every row up itself (updateRenderer): it becomes the row's owner and
// gives it its index, its label (labelFunction, else the item's labelField,
// else the item as text), its selected and caret marks, then its item.
// Rows are virtual (only those in view exist) unless useVirtualLayout is off.
//
// Selection: by index (`selectedIndex`, -1 for none; with
// allowMultipleSelection, `selectedIndices`, the latest first) or by item.
// Writing it from code announces "valueCommit" only; a tap on a row (a click
// that no scroll turned into a drag) selects it and announces "changing"
// (cancelable) and "change" (IndexChangeEvent), then "valueCommit". With
// multiple selection a tap adds or removes its row. requireSelection keeps
// one item selected while there are items. Selection follows the items
// when the list changes (indexes shift; removed items leave it; a reset
// clears it). The marking of rows goes through itemSelected() and
// itemShowingCaret(), which subclasses may turn off.
//
// With dragEnabled a press on a row and a move of DRAG_THRESHOLD with the
// button held start a drag of the list (DragManager): the dragged items are
// the selected ones, in list order, when the pressed row is selected, else
// the pressed row's item alone; the drag source carries them as a vector
// under "itemsByIndex". The list first raises "dragStart" (a cancelable
// DragEvent with that source); a listener that prevents it keeps the drag
// from starting.
//
// Styles "verticalScrollPolicy" and "horizontalScrollPolicy" set on the list
// reach its scroller.
class List : public SkinnableComponent, public virtual IItemRendererOwner {
    RT_OBJECT
public:
    static constexpr int NO_SELECTION = -1;
    static inline const QString ITEMS_BY_INDEX = QStringLiteral("itemsByIndex");
    // Pixels the pointer moves from a press on a row before the row is dragged.
    static constexpr double DRAG_THRESHOLD = 4;

    List();
    ~List() override;

    // --- Items and rows
    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    virtual void setDataProvider(const rt::IListPtr& list);
    const rt::Value& itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(const rt::Value& renderer);
    const rt::Value& itemRendererFunction() const { return m_itemRendererFunction; }
    void setItemRendererFunction(const rt::Value& function);
    const rt::Value& typicalItem() const { return m_typicalItem; }
    void setTypicalItem(const rt::Value& item);
    const QString& labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    const rt::Value& labelFunction() const { return m_labelFunction; }
    void setLabelFunction(const rt::Value& function);
    // The data group's layout (the skin's until one is set).
    LayoutBasePtr layout() const;
    void setLayout(const LayoutBasePtr& layout);
    bool useVirtualLayout() const { return m_useVirtualLayout; }
    void setUseVirtualLayout(bool use);

    // --- Selection
    int selectedIndex() const;
    void setSelectedIndex(int index);
    rt::Value selectedItem() const;
    void setSelectedItem(const rt::Value& item);
    const std::vector<int>& selectedIndices() const { return m_selected; }
    void setSelectedIndices(const std::vector<int>& indices);
    rt::ValueList selectedItems() const;
    void setSelectedItems(const rt::ValueList& items);
    bool allowMultipleSelection() const { return m_allowMultipleSelection; }
    void setAllowMultipleSelection(bool allow);
    bool requireSelection() const { return m_requireSelection; }
    void setRequireSelection(bool require);
    int caretIndex() const { return m_caretIndex; }
    bool isItemIndexSelected(int index) const;
    // The caret shows while the stage shows focus (keyboard use).
    bool isItemIndexShowingCaret(int index) const;

    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled);

    // --- Scrolling
    std::shared_ptr<Scroller> scroller() const;
    std::shared_ptr<DataGroup> dataGroup() const;
    bool pageScrollingEnabled() const { return m_pageScrollingEnabled; }
    void setPageScrollingEnabled(bool enabled);
    // Scrolls the least distance that shows the item at an index whole.
    void ensureIndexIsVisible(int index);

    // --- Rows
    QString itemToLabel(const rt::Value& item) const override;
    void updateRenderer(const IVisualElementPtr& renderer, int itemIndex, const rt::Value& data) override;

    void styleChanged(const QString& styleProp) override;

protected:
    // Marks the row of an index as selected or not (the row may not exist).
    virtual void itemSelected(int index, bool selected);
    virtual void itemShowingCaret(int index, bool showsCaret);
    // The user tapped the row at an index.
    virtual void selectByUser(int index);

    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void collectionChanged(const rt::EventPtr& event);
    void dataGroupClickHandler(const std::shared_ptr<MouseEvent>& event);
    void dataGroupMouseDownHandler(const std::shared_ptr<MouseEvent>& event);
    void dragMouseMoveHandler(const std::shared_ptr<MouseEvent>& event);
    void dragMouseUpHandler(const std::shared_ptr<MouseEvent>& event);
    void listenForDrag(bool listen);
    // The index of the row an event came from, or -1.
    int rowIndexOf(const MouseEvent& event) const;
    // The items a drag from the row at an index carries, in list order.
    rt::ValueList draggedItems(int pressedIndex) const;
    // Replaces the selection (kept valid), marks the rows and announces it;
    // false when nothing changed or a "changing" listener refused.
    bool commitSelection(std::vector<int> indices, bool byUser);
    // Selection changed by the list's own changes: marks and "valueCommit".
    void selectionAdjusted(const std::vector<int>& old);
    void enforceRequiredSelection();
    void setCaretIndex(int index);
    void applyScrollSettings() const;

    rt::IListPtr m_dataProvider;
    rt::Value m_itemRenderer;
    rt::Value m_itemRendererFunction;
    rt::Value m_typicalItem;
    QString m_labelField = QStringLiteral("label");
    rt::Value m_labelFunction;
    LayoutBasePtr m_layout;
    bool m_useVirtualLayout = true;

    std::vector<int> m_selected;
    // A selection given before there were items, applied when they come.
    std::vector<int> m_pendingIndices;
    rt::ValueList m_pendingItems;
    bool m_hasPending = false;
    bool m_allowMultipleSelection = false;
    bool m_requireSelection = false;
    int m_caretIndex = NO_SELECTION;
    bool m_pageScrollingEnabled = false;
    bool m_dragEnabled = false;
    int m_dragIndex = NO_SELECTION;
    QPointF m_dragPressPoint;
    rt::WeakRef<StageRoot> m_dragStage;
};

using ListPtr = std::shared_ptr<List>;

} // namespace tk
