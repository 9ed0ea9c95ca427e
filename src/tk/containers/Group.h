#pragma once

#include "tk/layouts/LayoutBase.h"
#include "tk/core/UIComponent.h"

#include <QSizeF>

namespace tk {

// A container of visual elements, sized and placed by its layout (absolute
// by default). The elements are the group's display children, in order.
// With clipAndEnableScrolling the group shows the window of its content at
// its scroll positions and clips the rest.
class Group : public UIComponent {
    RT_OBJECT
public:
    Group();
    ~Group() override;

    // The elements are the display children here; a data group counts its
    // items instead, of which a virtual layout makes only those in view.
    virtual int numElements() const { return numChildren(); }
    // Null when the index is outside the list (RangeError) is raised by the
    // display list; elements that are no visual elements answer null.
    virtual IVisualElementPtr getElementAt(int index) const;
    virtual int getElementIndex(const IVisualElementPtr& element) const;
    IVisualElementPtr addElement(const IVisualElementPtr& element);
    IVisualElementPtr addElementAt(const IVisualElementPtr& element, int index);
    IVisualElementPtr removeElement(const IVisualElementPtr& element);
    IVisualElementPtr removeElementAt(int index);
    void removeAllElements();
    void setElementIndex(const IVisualElementPtr& element, int index);
    // Replaces the elements (the declared content).
    void setContent(const std::vector<IVisualElementPtr>& elements);
    std::vector<IVisualElementPtr> content() const;

    const LayoutBasePtr& layout() const { return m_layout; }
    virtual void setLayout(const LayoutBasePtr& layout);

    bool clipAndEnableScrolling() const { return m_clipAndEnableScrolling; }
    void setClipAndEnableScrolling(bool clip);
    double horizontalScrollPosition() const;
    double verticalScrollPosition() const;
    void setHorizontalScrollPosition(double position);
    void setVerticalScrollPosition(double position);
    double contentWidth() const { return m_contentWidth; }
    double contentHeight() const { return m_contentHeight; }
    // Set by the layout after placing the elements.
    void setContentSize(double width, double height);

    // The layout moved a scroll position (it keeps them): the visible window follows.
    void scrollPositionChanged();

    // --- Virtual layout: layouts that place only the elements in view ask
    // for them by index. Here every element exists already.
    // The layout element at an index, or null when it does not exist (now).
    virtual ILayoutElement* layoutElementAt(int index) const;
    // The element at an index, made on demand by groups that create elements
    // for a virtual layout.
    virtual IVisualElementPtr getVirtualElementAt(int index) { return getElementAt(index); }
    // A virtual layout pass begins / ends: elements not asked for in between
    // are no longer in view.
    virtual void startVirtualLayout() {}
    virtual void endVirtualLayout() {}
    // The preferred size of a typical element, which a virtual layout gives
    // the elements it has not made yet (NaN x NaN: take the first element's).
    virtual QSizeF typicalElementSize();

    double baselinePosition() const override;

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void childAdded(DisplayObject* child) override;
    void childRemoving(DisplayObject* child, int index) override;
    void childrenReordered() override;

private:
    void updateScrollRect();
    DisplayObjectPtr toDisplayObject(const IVisualElementPtr& element) const;

    LayoutBasePtr m_layout;
    bool m_clipAndEnableScrolling = false;
    double m_contentWidth = 0;
    double m_contentHeight = 0;
};

using GroupPtr = std::shared_ptr<Group>;

} // namespace tk
