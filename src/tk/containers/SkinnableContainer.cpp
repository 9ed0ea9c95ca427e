#include "tk/containers/SkinnableContainer.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SkinnableContainer, "tk.containers::SkinnableContainer", b)
{
    b.base<SkinnableComponent>()
        .property("numElements", &SkinnableContainer::numElements)
        .property("layout", &SkinnableContainer::layout, &SkinnableContainer::setLayout)
        .property("contentGroup", &SkinnableContainer::contentGroup);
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
    return m_contentGroup ? m_contentGroup->numElements() : static_cast<int>(m_pending.size());
}

IVisualElementPtr SkinnableContainer::getElementAt(int index) const
{
    if (m_contentGroup)
        return m_contentGroup->getElementAt(index);
    if (index < 0 || index >= static_cast<int>(m_pending.size()))
        throw rt::RangeError(QStringLiteral("The supplied index is out of bounds."), 2006);
    return m_pending[index];
}

int SkinnableContainer::getElementIndex(const IVisualElementPtr& element) const
{
    if (m_contentGroup)
        return m_contentGroup->getElementIndex(element);
    const auto it = std::find(m_pending.begin(), m_pending.end(), element);
    return it == m_pending.end() ? -1 : static_cast<int>(it - m_pending.begin());
}

IVisualElementPtr SkinnableContainer::addElement(const IVisualElementPtr& element)
{
    return addElementAt(element, numElements() - (getElementIndex(element) >= 0 ? 1 : 0));
}

IVisualElementPtr SkinnableContainer::addElementAt(const IVisualElementPtr& element, int index)
{
    if (m_contentGroup)
        return m_contentGroup->addElementAt(element, index);
    if (!element)
        throw rt::TypeError(QStringLiteral("Parameter element must be non-null."), 2007);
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
    if (m_contentGroup)
        return m_contentGroup->removeElementAt(index);
    const IVisualElementPtr element = getElementAt(index);
    m_pending.erase(m_pending.begin() + index);
    return element;
}

void SkinnableContainer::removeAllElements()
{
    if (m_contentGroup)
        m_contentGroup->removeAllElements();
    m_pending.clear();
}

void SkinnableContainer::setElementIndex(const IVisualElementPtr& element, int index)
{
    if (m_contentGroup) {
        m_contentGroup->setElementIndex(element, index);
        return;
    }
    removeElement(element);
    addElementAt(element, index);
}

void SkinnableContainer::setContent(const std::vector<IVisualElementPtr>& elements)
{
    removeAllElements();
    for (const auto& e : elements)
        if (e)
            addElement(e);
}

std::vector<IVisualElementPtr> SkinnableContainer::content() const
{
    return m_contentGroup ? m_contentGroup->content() : m_pending;
}

void SkinnableContainer::setLayout(const LayoutBasePtr& layout)
{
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
    if (m_layout)
        m_contentGroup->setLayout(m_layout);
    else
        m_layout = m_contentGroup->layout();
    for (const auto& e : m_pending)
        m_contentGroup->addElement(e);
    m_pending.clear();
}

void SkinnableContainer::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName != CONTENT_GROUP || !m_contentGroup)
        return;
    // The elements wait here for the next skin's content group.
    m_pending = m_contentGroup->content();
    m_contentGroup->removeAllElements();
    m_contentGroup.reset();
}

} // namespace tk
