/*
 * Keeps one list of elements that lives either in m_pending or in the skin's content group; the
 * accessors pick the holder through placedGroup(). partAdded and createDeferredContent both lead
 * to placeContent, which moves the waiting elements into the group, and partRemoved takes them
 * back so that the next group can have them. m_contentCreated is never cleared, so after the first
 * placement a new skin's group is filled at once, whatever the creation policy.
 */
#include "tk/containers/SkinnableContainer.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SkinnableContainer, "tk.containers::SkinnableContainer", b)
{
    b.base<SkinnableComponent>()
        .implements<IDeferredContentOwner>()
        .property("numElements", &SkinnableContainer::numElements)
        .property("layout", &SkinnableContainer::layout, &SkinnableContainer::setLayout)
        .property("contentGroup", &SkinnableContainer::contentGroup)
        .property("deferredContentCreated", &SkinnableContainer::deferredContentCreated)
        .method("createDeferredContent", &SkinnableContainer::createDeferredContent);
}

namespace {
const QString CONTENT_GROUP = QStringLiteral("contentGroup");
} // namespace

SkinnableContainer::SkinnableContainer()
{
    declareSkinPart(CONTENT_GROUP);
}

SkinnableContainer::~SkinnableContainer() = default;

int SkinnableContainer::numElements() const
{
    return placedGroup() ? placedGroup()->numElements() : static_cast<int>(m_pending.size());
}

IVisualElementPtr SkinnableContainer::getElementAt(int index) const
{
    if (Group* group = placedGroup())
        return group->getElementAt(index);
    if (index < 0 || index >= static_cast<int>(m_pending.size()))
        throw rt::RangeError(QStringLiteral("The supplied index is out of bounds."), 2006);
    return m_pending[index];
}

int SkinnableContainer::getElementIndex(const IVisualElementPtr& element) const
{
    if (Group* group = placedGroup())
        return group->getElementIndex(element);
    const auto it = std::find(m_pending.begin(), m_pending.end(), element);
    return it == m_pending.end() ? -1 : static_cast<int>(it - m_pending.begin());
}

IVisualElementPtr SkinnableContainer::addElement(const IVisualElementPtr& element)
{
    // An element already held is taken out before it is put in again, so the last valid index is
    // one lower. With A, B, C waiting, adding A again passes 3 - 1 = 2 and gives B, C, A.
    return addElementAt(element, numElements() - (getElementIndex(element) >= 0 ? 1 : 0));
}

IVisualElementPtr SkinnableContainer::addElementAt(const IVisualElementPtr& element, int index)
{
    if (Group* group = placedGroup())
        return group->addElementAt(element, index);
    if (!element)
        throw rt::TypeError(QStringLiteral("Parameter element must be non-null."), 2007);
    // Taking the element out first keeps it from being listed twice, and the index then counts in
    // the shortened list. With A, B waiting, adding A at 1 gives B, A. An index equal to the size
    // appends.
    std::erase(m_pending, element);
    if (index < 0 || index > static_cast<int>(m_pending.size()))
        throw rt::RangeError(QStringLiteral("The supplied index is out of bounds."), 2006);
    m_pending.insert(m_pending.begin() + index, element);
    return element;
}

IVisualElementPtr SkinnableContainer::removeElement(const IVisualElementPtr& element)
{
    const int index = getElementIndex(element);
    if (index < 0)
        throw rt::ArgumentError(QStringLiteral("The supplied element must be a child of the caller."), 2025);
    return removeElementAt(index);
}

IVisualElementPtr SkinnableContainer::removeElementAt(int index)
{
    if (Group* group = placedGroup())
        return group->removeElementAt(index);
    // getElementAt throws for an index out of range, so the erase below only sees a valid one. The
    // local pointer keeps the element alive for the caller.
    const IVisualElementPtr element = getElementAt(index);
    m_pending.erase(m_pending.begin() + index);
    return element;
}

void SkinnableContainer::removeAllElements()
{
    if (Group* group = placedGroup())
        group->removeAllElements();
    m_pending.clear();
}

void SkinnableContainer::setElementIndex(const IVisualElementPtr& element, int index)
{
    if (Group* group = placedGroup()) {
        group->setElementIndex(element, index);
        return;
    }
    // Throws when the element is not held, so this cannot add a new one.
    removeElement(element);
    addElementAt(element, index);
}

void SkinnableContainer::setContent(const std::vector<IVisualElementPtr>& elements)
{
    removeAllElements();
    // Null entries are skipped. While the elements wait here, a repeated one keeps only its last
    // place: A, B, A becomes B, A.
    for (const auto& e : elements)
        if (e)
            addElement(e);
}

std::vector<IVisualElementPtr> SkinnableContainer::content() const
{
    return placedGroup() ? placedGroup()->content() : m_pending;
}

void SkinnableContainer::setLayout(const LayoutBasePtr& layout)
{
    // A null layout clears only this field: the present group keeps the layout it has, and the
    // next group's own is adopted in partAdded.
    m_layout = layout;
    if (m_contentGroup && layout)
        m_contentGroup->setLayout(layout);
}

void SkinnableContainer::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName != CONTENT_GROUP)
        return;
    m_contentGroup = std::dynamic_pointer_cast<Group>(instance);
    if (!m_contentGroup)
        return;
    // A layout set on the container wins over the skin's. Otherwise the group's layout is adopted,
    // and from then on it is handed to later groups too.
    if (m_layout)
        m_contentGroup->setLayout(m_layout);
    else
        m_layout = m_contentGroup->layout();
    // Three reasons to fill the group now: the content was placed in an earlier skin, it was asked
    // for before this group came, or the policy does not hold it back.
    if (m_contentCreated || m_contentRequested || creationPolicy() != NONE)
        placeContent();
}

void SkinnableContainer::createDeferredContent()
{
    // Remembered even without a group, so that partAdded can place the content later.
    m_contentRequested = true;
    if (m_contentGroup && !m_contentCreated)
        placeContent();
}

void SkinnableContainer::placeContent()
{
    const bool first = !m_contentCreated;
    // Set before the loop so that placedGroup() already returns the group: an element added to the
    // container during the placement goes there and does not grow m_pending while it is iterated.
    m_contentCreated = true;
    for (const auto& e : m_pending)
        m_contentGroup->addElement(e);
    m_pending.clear();
    // Sent once in the container's life, after m_pending is emptied; refilling a later skin's
    // group stays silent.
    if (first)
        dispatchIfListened(CONTENT_CREATION_COMPLETE);
}

void SkinnableContainer::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName != CONTENT_GROUP || !m_contentGroup)
        return;
    // The elements wait here for the next skin's content group.
    if (m_contentCreated) {
        // Done only after a placement: before one, m_pending still holds the elements and must not
        // be overwritten with the group's list.
        m_pending = m_contentGroup->content();
        m_contentGroup->removeAllElements();
    }
    m_contentGroup.reset();
}

} // namespace tk
