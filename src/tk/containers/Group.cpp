/*
 * Presents display children as visual elements and leaves their measuring and placing to a
 * replaceable layout. Element calls are passed on to the display list, whose childAdded and
 * childRemoving hooks then inform the layout and any listeners, so children added directly take
 * the same path. The layout holds the scroll positions and a pointer back to the group, which
 * setLayout and the destructor keep in step. The group turns those positions and its own size into
 * the scroll rectangle.
 */
#include "tk/containers/Group.h"

#include "rt/core/Class.h"
#include "rt/loop/Guarded.h"
#include "tk/events/ElementExistenceEvent.h"
#include "tk/layouts/BasicLayout.h"

namespace tk {

RT_DEFINE_CLASS(Group, "tk.containers::Group", b)
{
    b.base<UIComponent>()
        .property("numElements", &Group::numElements)
        .property("layout", &Group::layout, &Group::setLayout)
        .property("clipAndEnableScrolling", &Group::clipAndEnableScrolling, &Group::setClipAndEnableScrolling)
        .property("horizontalScrollPosition", &Group::horizontalScrollPosition, &Group::setHorizontalScrollPosition)
        .property("verticalScrollPosition", &Group::verticalScrollPosition, &Group::setVerticalScrollPosition)
        .property("contentWidth", &Group::contentWidth)
        .property("contentHeight", &Group::contentHeight);
}

Group::Group()
{
    // Goes through setLayout, not a plain assignment, so that the layout also gets this group as
    // its target.
    setLayout(rt::make<BasicLayout>());
}

Group::~Group()
{
    // The layout is shared and may outlive the group, so its pointer back is cleared. The test
    // spares a layout that has meanwhile been given to another group.
    if (m_layout && m_layout->target() == this)
        m_layout->setTarget(nullptr);
}

DisplayObjectPtr Group::toDisplayObject(const IVisualElementPtr& element) const
{
    // The cast of a null element is null as well, so passing null raises the same ArgumentError.
    auto object = std::dynamic_pointer_cast<DisplayObject>(element);
    if (!object)
        throw rt::ArgumentError(QStringLiteral("The element is no display object."), 2025);
    return object;
}

IVisualElementPtr Group::getElementAt(int index) const
{
    return std::dynamic_pointer_cast<IVisualElement>(getChildAt(index));
}

int Group::getElementIndex(const IVisualElementPtr& element) const
{
    return element ? childIndex(element->displayObject()) : -1;
}

IVisualElementPtr Group::addElement(const IVisualElementPtr& element)
{
    addChild(toDisplayObject(element));
    return element;
}

IVisualElementPtr Group::addElementAt(const IVisualElementPtr& element, int index)
{
    addChildAt(toDisplayObject(element), index);
    return element;
}

IVisualElementPtr Group::removeElement(const IVisualElementPtr& element)
{
    removeChild(toDisplayObject(element));
    return element;
}

IVisualElementPtr Group::removeElementAt(int index)
{
    return std::dynamic_pointer_cast<IVisualElement>(removeChildAt(index));
}

void Group::removeAllElements()
{
    removeChildren();
}

void Group::setElementIndex(const IVisualElementPtr& element, int index)
{
    setChildIndex(toDisplayObject(element), index);
}

void Group::setContent(const std::vector<IVisualElementPtr>& elements)
{
    removeAllElements();
    // Null entries are skipped and leave no gap: from a, null, b the element b ends up at index 1.
    for (const auto& e : elements)
        if (e)
            addElement(e);
}

std::vector<IVisualElementPtr> Group::content() const
{
    std::vector<IVisualElementPtr> elements;
    elements.reserve(children().size());
    for (const auto& c : children())
        if (auto e = std::dynamic_pointer_cast<IVisualElement>(c))
            elements.push_back(std::move(e));
    return elements;
}

void Group::setLayout(const LayoutBasePtr& layout)
{
    if (m_layout == layout)
        return;
    // The old layout is detached before the new one is attached, and only if it still serves this
    // group. A null layout is allowed; the elements then stay where they are and the scroll
    // positions read 0.
    if (m_layout && m_layout->target() == this)
        m_layout->setTarget(nullptr);
    m_layout = layout;
    if (m_layout)
        m_layout->setTarget(this);
    invalidateSize();
    invalidateDisplayList();
}

void Group::setClipAndEnableScrolling(bool clip)
{
    if (assign(m_clipAndEnableScrolling, clip))
        updateScrollRect();
}

double Group::horizontalScrollPosition() const
{
    return m_layout ? m_layout->horizontalScrollPosition() : 0;
}

double Group::verticalScrollPosition() const
{
    return m_layout ? m_layout->verticalScrollPosition() : 0;
}

void Group::setHorizontalScrollPosition(double position)
{
    if (m_layout)
        m_layout->setHorizontalScrollPosition(position);
}

void Group::setVerticalScrollPosition(double position)
{
    if (m_layout)
        m_layout->setVerticalScrollPosition(position);
}

void Group::scrollPositionChanged()
{
    // Scrolling moves only the visible window, so no layout pass is needed unless the layout is
    // virtual.
    updateScrollRect();
    // Virtual layouts create the elements that come into view.
    if (m_layout && m_layout->useVirtualLayout())
        invalidateDisplayList();
    dispatchIfListened(QStringLiteral("scrollPositionChanged"));
}

ILayoutElement* Group::layoutElementAt(int index) const
{
    // Checked here so that a layout asking for an index out of range gets null and not an error.
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children()[index]->asLayoutElement();
}

QSizeF Group::typicalElementSize()
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    return {none, none};
}

void Group::setContentSize(double width, double height)
{
    if (m_contentWidth == width && m_contentHeight == height)
        return;
    const double oldWidth = m_contentWidth;
    const double oldHeight = m_contentHeight;
    // Both sizes are stored before either event goes out, so a listener to contentWidth already
    // reads the matching contentHeight.
    m_contentWidth = width;
    m_contentHeight = height;
    if (oldWidth != width)
        dispatchPropertyChange(QStringLiteral("contentWidth"), oldWidth, width);
    if (oldHeight != height)
        dispatchPropertyChange(QStringLiteral("contentHeight"), oldHeight, height);
}

void Group::updateScrollRect()
{
    // The rectangle is in content coordinates: with a vertical position of 50 and a height of 100,
    // content from y 50 to 150 shows. Without clipping the rectangle is removed altogether, so the
    // scroll positions have no visible effect.
    if (m_clipAndEnableScrolling)
        setScrollRect(QRectF(horizontalScrollPosition(), verticalScrollPosition(), width(), height()));
    else
        setScrollRect(std::nullopt);
}

double Group::baselinePosition() const
{
    // The first child that takes part in layout decides: with its top at 10 and its own baseline
    // at 12 the group answers 22. Children left out of layout are passed over.
    for (const auto& c : children())
        if (const ILayoutElement* e = c->asLayoutElement(); e && e->includeInLayout())
            return e->getLayoutBoundsY() + e->baselinePosition();
    return 0;
}

void Group::measure()
{
    UIComponent::measure();
    // A layout that fails on what it was given (a record or a description
    // from outside) must not stop the other containers' passes: the error is
    // logged, what the layout set so far stays, and the next pass tries again.
    if (const LayoutBasePtr layout = m_layout)
        rt::runGuarded("layout measure", [&layout] { layout->measure(); });
}

void Group::updateDisplayList(double width, double height)
{
    if (const LayoutBasePtr layout = m_layout)
        rt::runGuarded("layout pass", [&] { layout->updateDisplayList(width, height); });
    // Comes after the layout pass, which may move the scroll positions, and also picks up a new
    // width or height of the group.
    updateScrollRect();
}

void Group::childAdded(DisplayObject* child)
{
    UIComponent::childAdded(child);
    // The child is already in the list at this point, so its index can be looked up. The layout
    // hears of it before the listeners do.
    const int index = childIndex(child);
    if (m_layout)
        m_layout->elementAdded(index);
    if (hasEventListener(ElementExistenceEvent::ELEMENT_ADD))
        dispatchEvent(rt::makeEvent<ElementExistenceEvent>(ElementExistenceEvent::ELEMENT_ADD, false, false,
                                                           child->weak_from_this().lock(), index));
}

void Group::childRemoving(DisplayObject* child, int index)
{
    // The reverse order of childAdded: listeners are told first, then the layout drops the index.
    // The event is built only when somebody listens.
    if (hasEventListener(ElementExistenceEvent::ELEMENT_REMOVE))
        dispatchEvent(rt::makeEvent<ElementExistenceEvent>(ElementExistenceEvent::ELEMENT_REMOVE, false, false,
                                                           child->weak_from_this().lock(), index));
    if (m_layout)
        m_layout->elementRemoved(index);
}

void Group::childrenReordered()
{
    // A new order can change the measured size as well as the positions, so both passes are
    // requested.
    invalidateSize();
    invalidateDisplayList();
}

} // namespace tk
